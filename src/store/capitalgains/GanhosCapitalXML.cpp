/*
 * Describes to the shared list and factory code how the three kinds of asset are kept in the
 * capital-gains document: where each section stands, which attributes an asset has and in what
 * order, and which lists of sub-records hang below it. FabricaBemGanhoCapital takes the sub-record
 * lists first and the attribute table next, both when writing and when filling a new asset. The
 * field tables are the only state, built once and then just read. Element and attribute names
 * serve both directions, so changing one also affects the reading of documents already saved.
 */
#include "store/capitalgains/GanhosCapitalXML.h"

namespace zirk {

namespace {

// The sub-record list `nome` of an asset, written from its collection.
template<class Fabrica, class Colecao>
void AnexarLista(pugi::xml_node no, const Colecao &colecao, const char *nome, pugi::xml_document *documento,
                 const std::string &uri)
{
    // The caller names only Fabrica, since Colecao is deduced from the argument. The list is
    // passed by address, so GetLista has to return a reference and not a copy.
    DocumentoXML::Anexar(no, Fabrica::GerarLista(&colecao.GetLista(), nome, documento, uri));
}

// A new collection over the records of the first child `nome`; empty when there is none.
template<class Fabrica, class Colecao>
std::unique_ptr<Colecao> LerLista(pugi::xml_node no, const char *nome, const IdDeclaracao &id)
{
    // Colecao appears only in the return type and cannot be deduced, which is why callers name
    // both template arguments.
    return std::make_unique<Colecao>(Fabrica::LerLista(DocumentoXML::BuscarFilho(no, nome), id));
}

// Each of these names is used once for writing and once for reading. If one changes, a list saved
// under the old name is not found and the asset comes back with it empty.
constexpr const char *ElementoReforma = "ColecaoReforma";
constexpr const char *ElementoReducao = "ColecaoReducao";
constexpr const char *ElementoPlanilha = "ColecaoPACGC";
constexpr const char *ElementoCusto = "ColecaoCAGC";

} // namespace

MensagensLista ListaGanhosCapitalXML::Mensagens(const std::string &plural, const std::string &singular)
{
    // The standard texts come first because the two assignments replace part of them; the rest
    // stay as Padrao made them. The two replaced texts are the same for the three kinds of asset.
    MensagensLista mensagens = MensagensLista::Padrao(plural, singular);
    mensagens.carregando = "Repositório XML - Erro carregando cache local de Ganhos de Capital";
    mensagens.recuperando = "Repositório XML - Erro recuperando cache local de Ganhos de Capital";
    return mensagens;
}

LocalXML ListaBensImoveisGanhoCapitalXML::Local()
{
    // This section has no sibling to follow, while each of the other two names the one before it.
    // That chain has to agree with the order in which CriarVazio appends the sections.
    return DocumentoGanhosCapital::Local(LocalXML::PrimeiroFilho(DocumentoGanhosCapital::BensImoveis));
}

MensagensLista ListaBensImoveisGanhoCapitalXML::Mensagens()
{
    // The qualifier is needed: the Mensagens without parameters hides the inherited one, and an
    // unqualified call would not find it.
    return ListaGanhosCapitalXML::Mensagens("Bens Imóveis", "Bem Imóvel");
}

const CamposXML<BemImovelGanhoCapital> &ListaBensImoveisGanhoCapitalXML::Campos()
{
    using G = CamposBemGanhoCapital<BemImovelGanhoCapital>;
    using C = G::C;
    using I = BemImovelGanhoCapital;
    // Built at the first call; later calls return the same table, so callers may keep the
    // reference. Juntar joins the groups in the order given, which is the writing order, so a new
    // field goes where its attribute should stand. IndReforma and IndMP252 are Texto fields,
    // unlike the Logico ones that share their prefix, and they stand between two common groups,
    // which is why they form a group of their own.
    static const CamposXML<I> campos = G::Juntar({
        {
            C::Real("CustoPermuta", &I::GetCustoPermuta, &I::SetCustoPermuta),
            C::Real("FatorReducao60", &I::GetFatorReducao60, &I::SetFatorReducao60),
            C::Real("ValorReducao60", &I::GetValorReducao60, &I::SetValorReducao60),
            C::Real("ValorResultadoAposReduc60", &I::GetValorResultadoAposReduc60,
                    &I::SetValorResultadoAposReduc60),
            C::Real("FatorReducao35", &I::GetFatorReducao35, &I::SetFatorReducao35),
            C::Real("ValorReducao35", &I::GetValorReducao35, &I::SetValorReducao35),
            C::Real("ValorResultadoAposReduc35", &I::GetValorResultadoAposReduc35,
                    &I::SetValorResultadoAposReduc35),
            C::Real("ValorAplicado", &I::GetValorAplicado, &I::SetValorAplicado),
            C::Real("PercentualAplicado", &I::GetPercentualAplicado, &I::SetPercentualAplicado),
            C::Real("ValorGanhoAposValorAplicado", &I::GetValorGanhoAposValorAplicado,
                    &I::SetValorGanhoAposValorAplicado),
            C::Real("ValorImpostoDevidoAposReAplicado", &I::GetValorImpostoDevidoAposReAplicado,
                    &I::SetValorImpostoDevidoAposReAplicado),
            C::Real("TotalReducaoDiferida", &I::GetTotalReducaoDiferida, &I::SetTotalReducaoDiferida),
            C::Texto("EnderecoLogradouro", &I::GetEnderecoLogradouro, &I::SetEnderecoLogradouro),
            C::Texto("EnderecoNumero", &I::GetEnderecoNumero, &I::SetEnderecoNumero),
            C::Texto("EnderecoComplemento", &I::GetEnderecoComplemento, &I::SetEnderecoComplemento),
            C::Texto("EnderecoBairro", &I::GetEnderecoBairro, &I::SetEnderecoBairro),
            C::Texto("EnderecoCEP", &I::GetEnderecoCEP, &I::SetEnderecoCEP),
            C::Texto("EnderecoMunicipio", &I::GetEnderecoMunicipio, &I::SetEnderecoMunicipio),
            C::Texto("EnderecoUF", &I::GetEnderecoUF, &I::SetEnderecoUF),
            C::Logico("IndRedAmpliacaoReforma", &I::GetIndRedAmpliacaoReforma, &I::SetIndRedAmpliacaoReforma),
            C::Logico("IndRedAquisParcelada", &I::GetIndRedAquisParcelada, &I::SetIndRedAquisParcelada),
            C::Logico("IndPropriedadeOutroImov", &I::GetIndPropriedadeOutroImov,
                      &I::SetIndPropriedadeOutroImov),
            C::Logico("IndOutraAlienacao", &I::GetIndOutraAlienacao, &I::SetIndOutraAlienacao),
            C::Logico("IndUnicoImovel", &I::GetIndUnicoImovel, &I::SetIndUnicoImovel),
            C::Logico("IndFichaReducao", &I::GetIndFichaReducao, &I::SetIndFichaReducao),
            C::Logico("IndReducaoUnica", &I::GetIndReducaoUnica, &I::SetIndReducaoUnica),
            C::Real("Resultado3", &I::GetResultado3, &I::SetResultado3),
        },
        G::Operacao(),
        G::Identificacao(),
        {
            C::Texto("IndReforma", &I::GetIndReforma, &I::SetIndReforma),
            C::Texto("IndMP252", &I::GetIndMP252, &I::SetIndMP252),
        },
        G::Apuracao(),
    });
    return campos;
}

void ListaBensImoveisGanhoCapitalXML::GerarListas(pugi::xml_node no, const BemImovelGanhoCapital &bem,
                                                  pugi::xml_document *documento, const std::string &uri)
{
    // ColecaoReforma is appended before ColecaoReducao, and both before the monthly rows, which
    // the factory adds after this method returns.
    AnexarLista<FabricaColecaoReformaImovelGanhoCapital>(no, bem.GetColecaoReforma(), ElementoReforma,
                                                         documento, uri);
    AnexarLista<FabricaColecaoReducaoImovelGanhoCapital>(no, bem.GetColecaoReducao(), ElementoReducao,
                                                         documento, uri);
}

void ListaBensImoveisGanhoCapitalXML::LerListas(pugi::xml_node no, BemImovelGanhoCapital &bem,
                                                const IdDeclaracao &id)
{
    // Each list is looked up by name, so their order in the document does not matter here. The
    // asset is new at this point, with its attributes and monthly rows still unread, so nothing in
    // this method may depend on them.
    bem.SetColecaoReforma(LerLista<FabricaColecaoReformaImovelGanhoCapital, ColecaoReformaImovelGanhoCapital>(
        no, ElementoReforma, id));
    bem.SetColecaoReducao(LerLista<FabricaColecaoReducaoImovelGanhoCapital, ColecaoReducaoImovelGanhoCapital>(
        no, ElementoReducao, id));
}

LocalXML ListaBensMoveisGanhoCapitalXML::Local()
{
    return DocumentoGanhosCapital::Local(
        LocalXML::Filho(DocumentoGanhosCapital::BensMoveis, DocumentoGanhosCapital::BensImoveis));
}

MensagensLista ListaBensMoveisGanhoCapitalXML::Mensagens()
{
    return ListaGanhosCapitalXML::Mensagens("Bens Móveis", "Bem Móvel");
}

const CamposXML<BemMovelGanhoCapital> &ListaBensMoveisGanhoCapitalXML::Campos()
{
    using G = CamposBemGanhoCapital<BemMovelGanhoCapital>;
    // Movable assets add no attributes of their own, so the three common groups make the whole
    // table. They have no GerarListas or LerListas either, and the factory goes straight to the
    // attributes and the monthly rows.
    static const CamposXML<BemMovelGanhoCapital> campos
        = G::Juntar({G::Operacao(), G::Identificacao(), G::Apuracao()});
    return campos;
}

LocalXML ListaParticipacoesGanhoCapitalXML::Local()
{
    return DocumentoGanhosCapital::Local(
        LocalXML::Filho(DocumentoGanhosCapital::BensParticipacao, DocumentoGanhosCapital::BensMoveis));
}

MensagensLista ListaParticipacoesGanhoCapitalXML::Mensagens()
{
    return ListaGanhosCapitalXML::Mensagens("Bens Participações Societária", "Bem Participação Societária");
}

const CamposXML<BemParticipacaoSocietariaGanhoCapital> &ListaParticipacoesGanhoCapitalXML::Campos()
{
    using G = CamposBemGanhoCapital<BemParticipacaoSocietariaGanhoCapital>;
    using C = G::C;
    using P = BemParticipacaoSocietariaGanhoCapital;
    // Operacao is left out: for shares, DataAquisicao is an attribute of each
    // PlanilhaApuracaoCusto row. A member function of a class template is instantiated only when
    // used, so Operacao puts no demand on this type.
    static const CamposXML<P> campos = G::Juntar({
        {
            C::Texto("CNPJSociedade", &P::GetCNPJSociedade, &P::SetCNPJSociedade),
            C::Texto("NomeSociedade", &P::GetNomeSociedade, &P::SetNomeSociedade),
            C::Texto("CidadeSociedade", &P::GetCidadeSociedade, &P::SetCidadeSociedade),
            C::Texto("SiglaUF", &P::GetSiglaUF, &P::SetSiglaUF),
            C::Logico("IndFichaCusto", &P::GetIndFichaCusto, &P::SetIndFichaCusto),
            C::Texto("Especie", &P::GetEspecie, &P::SetEspecie),
        },
        G::Identificacao(),
        G::Apuracao(),
    });
    return campos;
}

void ListaParticipacoesGanhoCapitalXML::GerarListas(pugi::xml_node no,
                                                    const BemParticipacaoSocietariaGanhoCapital &bem,
                                                    pugi::xml_document *documento, const std::string &uri)
{
    AnexarLista<FabricaColecaoPlanilhaApuracaoCustoGanhoCapital>(no, bem.GetColecaoPACGC(), ElementoPlanilha,
                                                                 documento, uri);
    AnexarLista<FabricaColecaoCustoAquisicaoGanhoCapital>(no, bem.GetColecaoCAGC(), ElementoCusto, documento,
                                                          uri);
}

void ListaParticipacoesGanhoCapitalXML::LerListas(pugi::xml_node no,
                                                  BemParticipacaoSocietariaGanhoCapital &bem,
                                                  const IdDeclaracao &id)
{
    // The collection is built directly from what the factory's LerLista returns, so the two
    // template arguments must agree on the record type. A new collection is made even when the
    // document has no such list, so the setter does not receive a null pointer.
    bem.SetColecaoPACGC(
        LerLista<FabricaColecaoPlanilhaApuracaoCustoGanhoCapital, ColecaoPlanilhaApuracaoCustoGanhoCapital>(
            no, ElementoPlanilha, id));
    bem.SetColecaoCAGC(LerLista<FabricaColecaoCustoAquisicaoGanhoCapital, ColecaoCustoAquisicaoGanhoCapital>(
        no, ElementoCusto, id));
}

} // namespace zirk
