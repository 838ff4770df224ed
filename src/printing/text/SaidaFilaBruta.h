#pragma once

#include "printing/text/ISaidaImpressao.h"

#include <string>

namespace zirk {

// A text job for a spooler's raw queue (a queue without a driver, as CUPS makes one for a line
// printer): the job's bytes handed to the queue as the engine wrote them, each line ended by a
// carriage return and a line feed, through the spooler's own client (`lp` with the raw option) once
// the job ends. A job that fails half way sends nothing.
class SaidaFilaBruta : public ISaidaImpressao
{
public:
    static constexpr const char *Cliente = "lp";
    static constexpr const char *NomeTrabalho = "ZIRK 2007 - modo texto";
    // The make and model that a spooler gives a queue without a driver.
    static constexpr const char *ModeloFilaBruta = "Local Raw Printer";

    explicit SaidaFilaBruta(std::string fila);

    void EscreverLinha(std::string_view bytes) override;
    // Raises EInOutError with the client's own words when the queue refused the job, or when the client
    // could not be run.
    bool Fechar() override;

private:
    std::string m_fila;
    std::string m_bytes;
};

} // namespace zirk
