/*
 * Replaces one person's capital-gains data in a declaration: the person's old assets go first,
 * then the transports are added and saved, then each of the three kinds of asset is numbered,
 * added and saved. The asset vectors are emptied on the way, so a batch object can deliver its
 * assets only once.
 */
#include "operations/imports/LoteGanhoCapital.h"

#include "facade/IFachadaZirk.h"
#include "model/capitalgains/CadastroGanhosCapital.h"
#include "model/capitalgains/FamiliaGanhosCapital.h"

#include <algorithm>

namespace zirk {

namespace {

// Gives 0 for an empty list, so numbering then starts at 1.
template<class Iterador> int MaiorNumero(const Iterador &bens)
{
    int maior = 0;
    for (int i = 0; i < bens.Quantidade(); ++i)
        maior = std::max(maior, bens.GetItem(i)->GetNumeroItem());
    return maior;
}

// The highest number is read once, before anything is added. If it is 7, two new assets become 8
// and 9; gaps lower down are not filled.
template<class T, class Iterador, class Incluir>
void IncluirNumerados(LoteGanhoCapital::Bens<T> &bens, const Iterador &existentes, Incluir incluir)
{
    int numero = MaiorNumero(existentes);
    for (auto &bem : bens) {
        bem->SetNumeroItem(++numero);
        incluir(std::move(bem));
    }
    // The moves leave null pointers behind, which must not be walked again.
    bens.clear();
}

} // namespace

void LoteGanhoCapital::Aplicar(IFachadaZirk &fachada, const IdDeclaracao &id, const std::string &prefixoCpf)
{
    // Must precede the numbering, which counts only what remains: if the person held 5 and 6 and
    // others reach 4, the new assets start at 5.
    fachada.Cadastro<CadastroGanhosCapital>().ExcluirBensDoContribuinte(id, prefixoCpf);
    for (const TransportesGanhoCapital &transporte : transportes)
        fachada.Cadastro<CadastroGanhosCapital>().IncluirTransporte(id, transporte);
    fachada.Cadastro<CadastroGanhosCapital>().SalvarTransportes(id);
    IncluirNumerados(
        imoveis, *fachada.Cadastro<CadastroGanhosCapital>().RecuperarBensImoveis(id),
        [&](auto bem) { fachada.Cadastro<CadastroGanhosCapital>().IncluirBemImovel(id, std::move(bem)); });
    fachada.Cadastro<CadastroGanhosCapital>().SalvarBensImoveis(id);
    IncluirNumerados(
        moveis, *fachada.Cadastro<CadastroGanhosCapital>().RecuperarBensMoveis(id),
        [&](auto bem) { fachada.Cadastro<CadastroGanhosCapital>().IncluirBemMovel(id, std::move(bem)); });
    fachada.Cadastro<CadastroGanhosCapital>().SalvarBensMoveis(id);
    IncluirNumerados(
        participacoes, *fachada.Cadastro<CadastroGanhosCapital>().RecuperarParticipacoes(id),
        [&](auto bem) { fachada.Cadastro<CadastroGanhosCapital>().IncluirParticipacao(id, std::move(bem)); });
    fachada.Cadastro<CadastroGanhosCapital>().SalvarParticipacoes(id);
}

} // namespace zirk
