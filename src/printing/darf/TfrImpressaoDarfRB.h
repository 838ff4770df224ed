#pragma once

#include "printing/kit/IVisualizacaoImpressao.h"
#include "printing/kit/Relatorio.h"

#include <string>

namespace zirk {

class GravacaoSegura;
class IFachadaZirk;
class IdDeclaracao;
struct DadosDarf;

// The DARF of one quota drawn by the program itself: two identical copies on one A4 page, one print
// job per quota. Boxes 05 and 08 to 11 stay empty, to be filled at the bank.
class TfrImpressaoDarfRB
{
public:
    explicit TfrImpressaoDarfRB(IFachadaZirk &fachada);

    // unica: the declaration has a single quota ("Quota única").
    relatorio::Relatorio Montar(int quota, bool unica, const IdDeclaracao &id);
    bool ImprimirDarf(int quota, bool unica, const IdDeclaracao &id,
                      relatorio::IVisualizacaoImpressao &visualizacao);
    int GravarPdf(int quota, bool unica, const IdDeclaracao &id, const std::string &caminho,
                  const GravacaoSegura &disco);

    // The two-copy page of any DARF: the fine's DARF fills it with its own values.
    static relatorio::Relatorio Pagina(const DadosDarf &dados, const std::string &textoQuota,
                                       const std::string &nomeDocumento);

    // "<CPF>-Darf-<n>ª quota-ZIRK 2007".
    static std::string NomeDocumento(const IdDeclaracao &id, int quota);
    static std::string TextoQuota(int quota, bool unica);

    static constexpr std::size_t LetrasPorLinhaDoNome = 40;
    static constexpr std::size_t LetrasDoNome = 120;

private:
    IFachadaZirk &m_fachada;
};

} // namespace zirk
