/*
 * Checks that an export file is framed by its header and closing record before its records are
 * used. The checks run from the start of the file to its end, and each relies on the one before.
 */
#include "operations/imports/MolduraExportacao.h"

#include "model/common/Excecoes.h"
#include "model/common/TMsgErro.h"
#include "model/common/Texto.h"

#include <algorithm>

namespace zirk {

MolduraExportacao::MolduraExportacao(std::string cabecalho, std::string programa, std::string arquivo)
    : m_cabecalho(std::move(cabecalho))
    , m_programa(std::move(programa))
    , m_arquivo(std::move(arquivo))
{
}

void MolduraExportacao::Verificar(const std::vector<std::string> &linhas) const
{
    // The emptiness test must come first, since front() on an empty vector is undefined.
    if (linhas.empty() || !linhas.front().starts_with(m_cabecalho))
        throw EInvalido(TMsgErro::FmtMsgErr(SistemaInvalido, {m_programa}));
    const auto ehFechamento = [](const std::string &linha) {
        return Texto::ApararDireita(linha) == Fechamento;
    };
    // The backward search stops short of the header, so a file with nothing but a header counts as
    // incomplete.
    const auto ultima = std::find_if(linhas.rbegin(), linhas.rend() - 1,
                                     [](const std::string &linha) { return !Texto::Aparar(linha).empty(); });
    if (ultima == linhas.rend() - 1 || !ehFechamento(*ultima))
        throw EInvalido(TMsgErro::FmtMsgErr(Incompleto, {m_arquivo, std::string(Fechamento)}));
    // base() points one past the line found, so base() - 1 is the closing line itself. For header,
    // record, 99FIM, blank, only the record is searched.
    if (std::find_if(linhas.begin() + 1, ultima.base() - 1, ehFechamento) != ultima.base() - 1)
        throw EInvalido(TMsgErro::FmtMsgErr(DepoisDoFim, {m_arquivo, std::string(Fechamento)}));
}

} // namespace zirk
