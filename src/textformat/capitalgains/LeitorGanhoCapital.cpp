/*
 * Rebuilds capital-gain assets from the records of a document, guided by a DisposicaoGanhoCapital
 * that gives the record codes, the field tables and the rules tying records together. The
 * constructor indexes the records, orders the main records of the three kinds of asset and, if the
 * format asks, refuses parts that belong to no asset. The reading methods then walk those main
 * records, fill a new object from each and attach the sale, the months and the parts of its kind.
 * Parts are matched by item number and, depending on the case, by person and nature. The lists
 * hold plain pointers to records they do not own.
 */
#include "textformat/capitalgains/LeitorGanhoCapital.h"

#include "base/messages/TMsgErro.h"
#include "model/capitalgains/ColecaoCalculoPrazoGanhoCapital.h"
#include "model/capitalgains/FamiliaRegistrosGanhoCapital.h"
#include "model/common/Excecoes.h"
#include "textformat/kit/CamposNoLayout.h"

#include <algorithm>
#include <utility>

namespace zirk {

namespace {

// The codes of every part, ascending: the order in which the records are searched for one of another
// person (RegistrosPorCodigo::VerificarPessoa).
std::vector<std::string> Codigos(const DisposicaoGanhoCapital &d)
{
    std::vector<std::string> codigos {d.transporte.codigo,   d.imovel.codigo,  d.movel.codigo,
                                      d.participacao.codigo, d.codigoVenda,    d.prazo.codigo,
                                      d.reducao.codigo,      d.reforma.codigo, d.custo.codigo};
    std::sort(codigos.begin(), codigos.end());
    return codigos;
}

// A new part per record, in the records' order.
template<class T>
std::vector<std::unique_ptr<T>> LerCada(const std::vector<const TRegistroTXT *> &registros,
                                        const CamposTXT<T> &campos)
{
    std::vector<std::unique_ptr<T>> partes;
    // emplace_back returns the new element, so each record is read into an object the list already
    // owns; no records give an empty list.
    for (const TRegistroTXT *registro : registros)
        LerCampos(*registro, campos, *partes.emplace_back(std::make_unique<T>()));
    return partes;
}

} // namespace

// EmOrdem uses m_disposicao and m_registros, so the class has to declare those two before the
// three lists: members are initialised in declaration order, not in the order written here.
LeitorGanhoCapital::LeitorGanhoCapital(DocumentoTXT &documento, const DisposicaoGanhoCapital &disposicao)
    : m_disposicao(disposicao)
    , m_registros(documento, Codigos(disposicao))
    , m_imoveis(EmOrdem(disposicao.imovel.codigo))
    , m_moveis(EmOrdem(disposicao.movel.codigo))
    , m_participacoes(EmOrdem(disposicao.participacao.codigo))
{
    // This needs all three lists, so it comes last. It throws out of the constructor, and a
    // document with a loose part then yields no reader.
    if (disposicao.partesSoltasRecusadas)
        RecusarPartesSoltas();
}

bool LeitorGanhoCapital::PertenceA(const TRegistroTXT &parte,
                                   const std::vector<const TRegistroTXT *> &principais) const
{
    // Without partesDaPessoa the item number alone decides, so a part of item 3 matches item 3 of
    // whichever person. An empty list matches nothing.
    return std::any_of(principais.begin(), principais.end(), [&](const TRegistroTXT *principal) {
        return principal->Inteiro("NR_ITEM") == parte.Inteiro("NR_ITEM")
            && (!m_disposicao.partesDaPessoa
                || RegistrosPorCodigo::Cpf(*principal) == RegistrosPorCodigo::Cpf(parte));
    });
}

void LeitorGanhoCapital::RecusarPartesSoltas() const
{
    const DisposicaoGanhoCapital &d = m_disposicao;
    // Static because the lambda returns references. A nature outside the three known ones gets
    // this empty list, so its part is refused.
    static const std::vector<const TRegistroTXT *> nenhum;
    // The assets a part may belong to: a property's details, a share's costs, or, for a sale and its
    // months, the assets of the record's nature.
    const auto bensDe = [&](const std::string &codigo,
                            const TRegistroTXT &parte) -> const std::vector<const TRegistroTXT *> & {
        // These kinds are settled by code alone, before CD_NATUR is read, because Inteiro throws
        // when a record has no such field.
        if (codigo == d.reducao.codigo || codigo == d.reforma.codigo)
            return m_imoveis;
        if (codigo == d.custo.codigo)
            return m_participacoes;
        const int natureza = parte.Inteiro("CD_NATUR");
        return natureza == NaturezaImovel      ? m_imoveis
            : natureza == NaturezaMovel        ? m_moveis
            : natureza == NaturezaParticipacao ? m_participacoes
                                               : nenhum;
    };
    // The search goes code by code, so the part named in the error is the first in this order, not
    // necessarily the first in the file.
    for (const std::string &codigo :
         {d.codigoVenda, d.reducao.codigo, d.custo.codigo, d.prazo.codigo, d.reforma.codigo})
        for (const TRegistroTXT *parte : m_registros.De(codigo))
            if (!PertenceA(*parte, bensDe(codigo, *parte)))
                throw EInvalido(
                    TMsgErro::FmtMsgErr(ParteSemBem,
                                        {codigo, static_cast<long long>(parte->Inteiro("NR_ITEM")),
                                         RegistrosPorCodigo::Cpf(*parte)}));
}

std::vector<const TRegistroTXT *> LeitorGanhoCapital::EmOrdem(const std::string &codigo) const
{
    const std::vector<TRegistroTXT *> &registros = m_registros.De(codigo);
    // A copy is ordered, which leaves the index in its own order.
    std::vector<const TRegistroTXT *> bens(registros.begin(), registros.end());
    // Under an order, records it ties name one asset.
    return RegistrosPorCodigo::EmOrdem(std::move(bens), m_disposicao.ordem,
                                       [](const TRegistroTXT &, const TRegistroTXT &) { return true; });
}

std::vector<const TRegistroTXT *>
LeitorGanhoCapital::Partes(const std::string &codigo, const TRegistroTXT &principal, int natureza) const
{
    // A natureza of 0 means no filter by CD_NATUR, as for reductions, reforms and costs. Sales and
    // months do pass one, because kinds of asset may share item numbers: the sale of movable item
    // 2 must not pick up that of property 2.
    const int item = principal.Inteiro("NR_ITEM");
    if (!m_disposicao.partesDaPessoa)
        return m_registros.DoItem(codigo, item, natureza == 0 ? nullptr : "CD_NATUR", natureza);
    const std::string cpf = RegistrosPorCodigo::Cpf(principal);
    if (natureza == 0)
        return m_registros.DaPessoa(codigo, cpf, {{"NR_ITEM", item}});
    return m_registros.DaPessoa(codigo, cpf, {{"NR_ITEM", item}, {"CD_NATUR", natureza}});
}

template<class B>
void LeitorGanhoCapital::LerVenda(const TRegistroTXT &principal, int natureza, const CamposTXT<B> &venda,
                                  B &bem) const
{
    // Each matching record is read into the same object, so if there are several, the values of
    // the last one stand.
    for (const TRegistroTXT *registro : Partes(m_disposicao.codigoVenda, principal, natureza))
        LerCampos(*registro, venda, bem);
    const std::vector<const TRegistroTXT *> registros
        = Partes(m_disposicao.prazo.codigo, principal, natureza);
    auto meses = std::make_unique<ColecaoCalculoPrazoGanhoCapital>();
    double recebido = 0, fonte = 0, aposCompensacao = 0;
    for (auto &mes : LerCada(registros, m_disposicao.prazo.campos)) {
        recebido += mes->GetRecebido();
        fonte += mes->GetImpostoRendaFonte();
        aposCompensacao += mes->GetImpostoAposComp();
        // Taken before the move: the order in which arguments are evaluated is not fixed, and mes
        // could already be empty when asked for its number.
        const int numero = mes->GetMesRecebimento();
        meses->SetItem(numero, std::move(mes));
    }
    // Months of 1000 and 500 give a received total of 1500. With no month records the totals are
    // left alone, since writing the zero sums would erase what the main or sale record had set.
    if (m_disposicao.totaisDosMeses && !registros.empty()) {
        bem.SetTotalRecebidoPrazo(recebido);
        bem.SetImpostoRendaFonte(fonte);
        bem.SetImpostoAposComp(aposCompensacao);
    }
    bem.SetColecaoCPGC(std::move(meses));
}

template<class B, class Completar>
LeitorGanhoCapital::Itens<B> LeitorGanhoCapital::LerBens(const std::vector<const TRegistroTXT *> &principais,
                                                         const DisposicaoGanhoCapital::Bem<B> &disposto,
                                                         int natureza, Completar completar) const
{
    Itens<B> bens;
    for (const TRegistroTXT *principal : principais) {
        auto bem = std::make_unique<B>();
        // The order matters: completar may test indicators that this call has just read, and the
        // sale comes last, so its values win where both records fill the same member.
        LerCampos(*principal, disposto.campos, *bem);
        completar(*principal, *bem);
        LerVenda(*principal, natureza, disposto.venda, *bem);
        bens.push_back(std::move(bem));
    }
    return bens;
}

std::vector<TransportesGanhoCapital> LeitorGanhoCapital::Transportes() const
{
    std::vector<TransportesGanhoCapital> transportes;
    // Each new element is filled before the next one is added, so the reference from emplace_back
    // is not used after the vector may have moved its contents.
    for (const TRegistroTXT *registro : m_registros.De(m_disposicao.transporte.codigo))
        LerCampos(*registro, m_disposicao.transporte.campos, transportes.emplace_back());
    return transportes;
}

LeitorGanhoCapital::Itens<BemImovelGanhoCapital> LeitorGanhoCapital::Imoveis() const
{
    const DisposicaoGanhoCapital &d = m_disposicao;
    return LerBens(m_imoveis, d.imovel, NaturezaImovel,
                   [&](const TRegistroTXT &principal, BemImovelGanhoCapital &imovel) {
                       std::vector<std::unique_ptr<ReducaoImovelGanhoCapital>> reducoes;
                       // A format with a reducaoUnica table keeps a flagged property's single
                       // reduction in the main record itself, so one reduction is read from there
                       // and reduction records are not consulted. In the other cases each
                       // reduction record gives one entry.
                       if (!d.reducaoUnica.empty() && imovel.GetIndReducaoUnica())
                           LerCampos(principal, d.reducaoUnica,
                                     *reducoes.emplace_back(std::make_unique<ReducaoImovelGanhoCapital>()));
                       else
                           reducoes = LerCada(Partes(d.reducao.codigo, principal), d.reducao.campos);
                       imovel.SetColecaoReducao(
                           std::make_unique<ColecaoReducaoImovelGanhoCapital>(std::move(reducoes)));
                       // Where reforms are read only if indicated, a property whose indicator is
                       // not S gets no reform collection from here, even if reform records exist
                       // for it.
                       if (!d.reformasSoIndicadas || imovel.GetIndReforma() == "S")
                           imovel.SetColecaoReforma(std::make_unique<ColecaoReformaImovelGanhoCapital>(
                               LerCada(Partes(d.reforma.codigo, principal), d.reforma.campos)));
                   });
}

LeitorGanhoCapital::Itens<BemMovelGanhoCapital> LeitorGanhoCapital::Moveis() const
{
    // Movable assets have no parts beyond the sale and its months, so the completing step does
    // nothing.
    return LerBens(m_moveis, m_disposicao.movel, NaturezaMovel,
                   [](const TRegistroTXT &, BemMovelGanhoCapital &) {});
}

LeitorGanhoCapital::Itens<BemParticipacaoSocietariaGanhoCapital> LeitorGanhoCapital::Participacoes() const
{
    const DisposicaoGanhoCapital &d = m_disposicao;
    return LerBens(m_participacoes, d.participacao, NaturezaParticipacao,
                   [&](const TRegistroTXT &principal, BemParticipacaoSocietariaGanhoCapital &participacao) {
                       // Costs are looked up without a nature, because their record code already
                       // ties them to shares; a holding without cost records receives an empty
                       // collection.
                       participacao.SetColecaoCAGC(std::make_unique<ColecaoCustoAquisicaoGanhoCapital>(
                           LerCada(Partes(d.custo.codigo, principal), d.custo.campos)));
                   });
}

} // namespace zirk
