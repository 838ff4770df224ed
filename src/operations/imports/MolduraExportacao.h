#pragma once

#include <string>
#include <vector>

namespace zirk {

// The frame of a sibling program's export file whose lines carry no check values: the exporting
// program's header as the first line and the closing record "99FIM" as the last. A file cut anywhere
// (empty, inside the header, at any line of the records) has lost its closing record, so only a whole
// file reaches its records; the count of the records is each format's own check.
class MolduraExportacao
{
public:
    static constexpr const char *Fechamento = "99FIM";
    static constexpr const char *SistemaInvalido
        = "Arquivo não foi gerado pelo Programa %s.%lOperação cancelada.";
    static constexpr const char *Incompleto
        = "O arquivo %s termina antes do registro final (%s): foi cortado ou não foi gravado por inteiro. "
          "Nenhum dado foi importado.";
    static constexpr const char *DepoisDoFim
        = "O arquivo %s traz linhas depois do registro final (%s). Nenhum dado foi importado.";

    // `cabecalho`: the header line as the program writes it ("00TRUVESSA"); `programa`: the program's
    // name in the messages ("Truvessa 2006"); `arquivo`: the file's name in the messages ("da Atividade
    // Rural").
    MolduraExportacao(std::string cabecalho, std::string programa, std::string arquivo);

    const std::string &Cabecalho() const { return m_cabecalho; }

    // Refuses, with the format's message, lines whose first does not begin with the header, whose last
    // (blank lines after it aside) is not the closing record, or that hold the closing record before
    // their end: so no cut of a file that reads reads as another file.
    void Verificar(const std::vector<std::string> &linhas) const;

private:
    std::string m_cabecalho, m_programa, m_arquivo;
};

} // namespace zirk
