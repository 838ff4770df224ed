#include "operations/imports/LoteGanhoCapital.h"

#include "facade/IFachadaZirk.h"
#include "model/capitalgains/FamiliaGanhosCapital.h"

#include <algorithm>

namespace zirk {

namespace {

template<class Iterador> int MaiorNumero(const Iterador &bens)
{
    int maior = 0;
    for (int i = 0; i < bens.Quantidade(); ++i)
        maior = std::max(maior, bens.GetItem(i)->GetNumeroItem());
    return maior;
}

template<class T, class Iterador, class Incluir>
void IncluirNumerados(LoteGanhoCapital::Bens<T> &bens, const Iterador &existentes, Incluir incluir)
{
    int numero = MaiorNumero(existentes);
    for (auto &bem : bens) {
        bem->SetNumeroItem(++numero);
        incluir(std::move(bem));
    }
    bens.clear();
}

} // namespace

void LoteGanhoCapital::Aplicar(IFachadaZirk &fachada, const IdDeclaracao &id, const std::string &prefixoCpf)
{
    fachada.ExcluirGanhosCapitalDoContribuinte(id, prefixoCpf);
    for (const TransportesGanhoCapital &transporte : transportes)
        fachada.IncluirTransporteGanhosCapital(id, transporte);
    fachada.SalvarTransportesGanhosCapital(id);
    IncluirNumerados(imoveis, *fachada.RecuperarBensImoveis(id),
                     [&](auto bem) { fachada.IncluirBemImovel(id, std::move(bem)); });
    fachada.SalvarBensImoveis(id);
    IncluirNumerados(moveis, *fachada.RecuperarBensMoveis(id),
                     [&](auto bem) { fachada.IncluirBemMovel(id, std::move(bem)); });
    fachada.SalvarBensMoveis(id);
    IncluirNumerados(participacoes, *fachada.RecuperarParticipacoes(id),
                     [&](auto bem) { fachada.IncluirParticipacao(id, std::move(bem)); });
    fachada.SalvarParticipacoes(id);
}

} // namespace zirk
