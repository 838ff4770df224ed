#pragma once

#include "printing/kit/FonteDados.h"

#include <functional>
#include <string>
#include <unordered_map>

namespace zirk::relatorio {

// A data source described by a table of fields: each name answers through its own function of the
// record. Names are compared in upper case, so "nomeFonte" and "NOMEFONTE" are the same field; while
// the list is empty every field answers an empty text, so a layout never reads past its data.
class CamposPorNome : public FonteDados
{
public:
    using FuncaoCampo = std::function<std::string(int registro)>;

    // The number of records is asked for again at every use, so the source follows its list.
    explicit CamposPorNome(std::function<int()> quantidade);
    // A source of a single record, for the fixed lines of a section.
    CamposPorNome();

    CamposPorNome &Campo(const std::string &nome, FuncaoCampo valor);

    int Quantidade() const override;
    std::string Valor(int registro, const std::string &campo) const override;

private:
    // Plain ASCII names hashed and compared as their upper case would be, without making the
    // upper-case copy: a report looks a field up for every cell of every record.
    struct HashSemCaixa
    {
        std::size_t operator()(const std::string &nome) const;
    };
    struct IgualSemCaixa
    {
        bool operator()(const std::string &a, const std::string &b) const;
    };

    std::function<int()> m_quantidade;
    std::unordered_map<std::string, FuncaoCampo, HashSemCaixa, IgualSemCaixa> m_campos;
};

} // namespace zirk::relatorio
