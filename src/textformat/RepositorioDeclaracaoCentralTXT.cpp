#include "textformat/RepositorioDeclaracaoCentralTXT.h"

#include "facade/IFachadaZirk.h"
#include "facade/TransacaoDeclaracao.h"
#include "model/common/Excecoes.h"
#include "model/common/Texto.h"
#include "model/declaration/ColecaoRendimentosPF.h"
#include "model/declaration/Contribuinte.h"
#include "model/declaration/DeclaracaoCompleta.h"
#include "model/declaration/DeclaracaoSimplificada.h"
#include "model/declaration/Endereco.h"
#include "model/declaration/FamiliaRendLucrosDividendos.h"
#include "model/declaration/Ordenacao.h"
#include "model/declaration/RendIsentosNaoTributaveis.h"
#include "model/declaration/RendTribExclusiva.h"
#include "model/rural/IIteratorRebanhoAR.h"
#include "model/tables/DescricaoTabela.h"
#include "textformat/ExecutarESalvar.h"
#include "textformat/FabricaDeclaracaoCentralTXT.h"
#include "textformat/FabricaGanhoCapital.h"
#include "textformat/FabricaGravacaoVCambial.h"
#include "textformat/LayoutsZirk.h"

#include <algorithm>
#include <filesystem>
#include <functional>

namespace zirk {

namespace {

using Fabrica = FabricaDeclaracaoCentralTXT;

const std::string CodigoCabecalho(LayoutsZirk::CodigoCabecalho);
const std::string CodigoRecibo = "RC";
const std::string ExtensaoSemControle = ".F2B";
const std::string SemReciboAnterior = "-";

// Lists whose rows other records point at by key: the largest key read, 0 for none.
template<class T, class Chave> int MaiorChave(const ItensLidos<T> &itens, Chave chave)
{
    int maior = 0;
    for (const auto &item : itens)
        maior = std::max(maior, static_cast<int>(std::invoke(chave, *item)));
    return maior;
}

} // namespace

RepositorioDeclaracaoCentralTXT::RepositorioDeclaracaoCentralTXT(int tipo, std::string nomeArquivo,
                                                                 DocumentoTXT::Progresso progresso,
                                                                 std::shared_ptr<IFachadaZirk> fachada)
    : m_tipo(tipo)
    , m_nomeArquivo(std::move(nomeArquivo))
    , m_progresso(std::move(progresso))
    , m_documento(std::make_unique<DocumentoAjusteTXT>(m_tipo, m_nomeArquivo, m_progresso))
    , m_fachada(std::move(fachada))
{
}

RepositorioDeclaracaoCentralTXT::~RepositorioDeclaracaoCentralTXT() = default;

template<class T, class Tomar, class Incluir, class Salvar>
void RepositorioDeclaracaoCentralTXT::IncluirLidos(const std::string &codigo,
                                                   ItensLidos<T> (*ler)(const ListaRegistros &), Tomar tomar,
                                                   Incluir incluir, Salvar salvar)
{
    IncluirItens([&] { return ler(*ObterRegistros(codigo)); }, tomar, incluir, salvar);
}

template<class T, class Tomar, class Incluir, class Salvar, class Chave, class Continuar>
void RepositorioDeclaracaoCentralTXT::IncluirLidos(const std::string &codigo,
                                                   ItensLidos<T> (*ler)(const ListaRegistros &), Tomar tomar,
                                                   Incluir incluir, Salvar salvar, Chave chave,
                                                   Continuar continuar)
{
    tomar();
    int ultimo = 0;
    ExecutarESalvar(
        [&] {
            ItensLidos<T> itens = ler(*ObterRegistros(codigo));
            ultimo = MaiorChave(itens, chave);
            for (auto &item : itens)
                incluir(std::move(item));
        },
        [&] {
            continuar(ultimo);
            salvar();
        });
}

IFachadaZirk &RepositorioDeclaracaoCentralTXT::Fachada()
{
    // Only the program's composition root reaches the process's facade: whoever makes this
    // repository for an operation on a declaration hands it the facade to use.
    if (!m_fachada)
        throw Exception(MensagemSemFachada);
    return *m_fachada;
}

void RepositorioDeclaracaoCentralTXT::Abrir()
{
    if (m_aberto)
        return;
    m_documento->Ler();
    m_aberto = true;
}

IdDeclaracaoPtr RepositorioDeclaracaoCentralTXT::LerIdDeclaracao()
{
    Abrir();
    m_chave = Fabrica::LerIdDeclaracao(*m_documento->ObterRegistros(CodigoCabecalho));
    return m_chave;
}

IdDeclaracaoPtr RepositorioDeclaracaoCentralTXT::LerIdDeclaracaoExercicioAnterior()
{
    Abrir();
    m_chave = Fabrica::LerIdDeclaracaoExercicioAnterior(*m_documento->ObterRegistros(CodigoCabecalho));
    m_documento->VerificarHeaderExercicioAnterior(*m_chave, VerificarControleHeader());
    return m_chave;
}

void RepositorioDeclaracaoCentralTXT::ValidarArquivo()
{
    if (!m_chave)
        LerIdDeclaracao();
    m_documento->VerificarLinhas();
    m_documento->VerificarHeader(*m_chave);
}

void RepositorioDeclaracaoCentralTXT::ValidarArquivoExercicioAnterior()
{
    if (!m_chave)
        LerIdDeclaracaoExercicioAnterior();
    m_documento->VerificarLinhas();
    m_documento->VerificarHeaderExercicioAnterior(*m_chave, VerificarControleHeader());
}

bool RepositorioDeclaracaoCentralTXT::VerificarControleHeader() const
{
    const std::string extensao = std::filesystem::path(m_nomeArquivo).extension().string();
    return Texto::Maiusculas(extensao) != ExtensaoSemControle;
}

void RepositorioDeclaracaoCentralTXT::MontarRegistros(Declaracao &declaracao, bool paraEntrega)
{
    // A new document rather than a cleared one: the trailer's counters belong to one writing, and a
    // second assembly by the same repository must not count the first one's lines again.
    m_documento = std::make_unique<DocumentoAjusteTXT>(m_tipo, m_nomeArquivo, m_progresso);
    Adicionar(Fabrica::GerarHeader(declaracao));
    Adicionar(Fabrica::GerarRegistroContribuinte(declaracao));
    AdicionarRegistrosDoModelo(declaracao, paraEntrega);
    Adicionar(Fabrica::GerarRegistrosBens(declaracao));
    Adicionar(Fabrica::GerarRegistrosDividas(declaracao));
    Adicionar(Fabrica::GerarRegistroConjuge(declaracao));
    Adicionar(Fabrica::GerarRegistroInventariante(declaracao));
    if (!declaracao.GetCompleta())
        Adicionar(Fabrica::GerarRegistrosRendPJTitular(declaracao));
    Adicionar(Fabrica::GerarRegistrosRendPJDependentes(declaracao));
    Adicionar(Fabrica::GerarRegistrosLucrosDividendos(declaracao));
    Adicionar(Fabrica::GerarRegistrosDoacoes(declaracao));
    if (declaracao.GetCompleta()) {
        auto &completa = dynamic_cast<DeclaracaoCompleta &>(declaracao);
        Adicionar(Fabrica::GerarRegistrosAlimentandos(completa));
        Adicionar(Fabrica::GerarRegistrosCPFDependentesRendPF(completa));
    }
    // The totals "41" and "43" follow the months written just before them.
    Adicionar(Fabrica::GerarRegistrosRendaVariavel(declaracao));
    Adicionar(Fabrica::GerarRegistroTotaisRendaVariavel(declaracao));
    Adicionar(Fabrica::GerarRegistrosRendaVariavelPlanilha(declaracao));
    Adicionar(Fabrica::GerarRegistroTotaisRendaVariavelPlanilha(declaracao));
    Adicionar(Fabrica::GerarRegistrosIdentificacaoAR(declaracao));
    Adicionar(Fabrica::GerarRegistrosReceitasDespesasAR(declaracao));
    Adicionar(Fabrica::GerarRegistrosResultadoAR(declaracao));
    Adicionar(Fabrica::GerarRegistrosRebanhoAR(declaracao));
    Adicionar(Fabrica::GerarRegistrosBensAR(declaracao));
    Adicionar(Fabrica::GerarRegistrosDividasAR(declaracao));
    Adicionar(Fabrica::GerarRegistrosReceitasDespesasExteriorAR(declaracao));
    Adicionar(FabricaGanhoCapital::GerarRegistros(Fachada(), declaracao.GetIdDeclaracao()));
    Adicionar(FabricaGravacaoVCambial::GerarRegistros(Fachada(), declaracao.GetIdDeclaracao()));
    m_documento->AdicionarTrailer(declaracao.GetCPF());
    // The document now holds the declaration's own lines: reading the file over them would only
    // append an older version.
    m_aberto = true;
}

void RepositorioDeclaracaoCentralTXT::Adicionar(std::unique_ptr<ListaRegistros> registros)
{
    m_documento->AdicionarRegistros(*registros);
}

void RepositorioDeclaracaoCentralTXT::AdicionarRegistrosDoModelo(Declaracao &declaracao, bool paraEntrega)
{
    // The key says which model the file is written for; the store gives each model its own class.
    if (declaracao.GetCompleta()) {
        auto &completa = dynamic_cast<DeclaracaoCompleta &>(declaracao);
        Adicionar(Fabrica::GerarRegistroComplementoCompleta(completa));
        Adicionar(Fabrica::GerarRegistroTotaisCompleta(completa));
        Adicionar(Fabrica::GerarRegistrosRendPJTitular(completa));
        Adicionar(Fabrica::GerarRegistrosRendPFExterior(completa, false));
        Adicionar(Fabrica::GerarRegistrosRendPFExterior(completa, true));
        Adicionar(Fabrica::GerarRegistroIsentos(completa));
        Adicionar(Fabrica::GerarRegistroExclusivos(completa));
        Adicionar(Fabrica::GerarRegistrosDependentes(completa));
        Adicionar(Fabrica::GerarRegistrosPagamentos(completa));
    } else {
        auto &simplificada = dynamic_cast<DeclaracaoSimplificada &>(declaracao);
        Adicionar(Fabrica::GerarRegistroImpostoPagoSimplificada(simplificada));
        Adicionar(Fabrica::GerarRegistroTotaisSimplificada(simplificada));
        // The simplified model delivers no dependants; only its backup copy keeps them.
        if (!paraEntrega)
            Adicionar(Fabrica::GerarRegistrosDependentesSimplificada(simplificada));
    }
}

void RepositorioDeclaracaoCentralTXT::GravarParaEntrega(const IdDeclaracao &id)
{
    Declaracao *declaracao = Fachada().RecuperarDeclaracao(id);
    // The header records the declaration as delivered; until the file is whole on disk that is only
    // a wish, and a failure must not leave it for the next save of the declaration to store.
    const bool geradaAntes = declaracao->GetGerada();
    declaracao->SetGerada(true);
    bool reservada = false;
    try {
        // The lines are made of fields that hold their values normalised: they are already as the
        // file holds them, and no pass over the whole document is needed.
        MontarRegistros(*declaracao, true);
        std::string hash = "0";
        m_documento->CalcularHash(hash);
        m_documento->GravarNumeroRecibo(" ");
        m_documento->GravarHash(hash);
        m_documento->AdicionarResumoRecibo(*Fabrica::GerarRegistrosRecibo(*declaracao), hash);
        // The declaration is saved as delivered while the new file waits, whole, beside the old one,
        // and its stored files are kept aside first: a failed save leaves the old file, and a file
        // that then fails to take its place gives the stored declaration back as it was, with no
        // write (TransacaoDeclaracao). Gerada was set on the declaration's own key: that key is the
        // one saved.
        m_documento->Gravar([&] {
            Fachada().ReservarDeclaracao(declaracao->GetIdDeclaracao());
            reservada = true;
            Fachada().SalvarDeclaracao(declaracao->GetIdDeclaracao());
        });
        Fachada().ConfirmarReserva(id);
    } catch (...) {
        declaracao->SetGerada(geradaAntes);
        if (reservada)
            TransacaoDeclaracao::Desfazer(Fachada(), id, std::current_exception());
        throw;
    }
}

void RepositorioDeclaracaoCentralTXT::GravarComoCopia(Declaracao &declaracao)
{
    // As in the delivery file, the fields' values are normalised where each is set.
    MontarRegistros(declaracao);
    m_documento->GravarHash("0");
    m_documento->Gravar();
}

Declaracao *RepositorioDeclaracaoCentralTXT::LerDeclaracao(const IdDeclaracao &id)
{
    if (!m_chave)
        LerIdDeclaracao();
    // A file of another taxpayer is refused before anything of the declaration is touched.
    m_documento->VerificarHeader(id);
    Declaracao *resultado = Fachada().RecuperarDeclaracao(id);
    // The records set the answers on the declaration's own key, which is the one saved.
    ExecutarESalvar([&] { LerRegistrosDaDeclaracao(id, *resultado); },
                    [&] { Fachada().SalvarDeclaracao(resultado->GetIdDeclaracao()); });
    return resultado;
}

void RepositorioDeclaracaoCentralTXT::LerRegistrosDaDeclaracao(const IdDeclaracao &id, Declaracao &resultado)
{
    IFachadaZirk &fachada = Fachada();
    Contribuinte &contribuinte = *fachada.RecuperarContribuinte(*m_chave);
    ExecutarESalvar(
        [&] {
            const auto declarante = ObterRegistros("16");
            Fabrica::LerContribuinte(*declarante, contribuinte);
            DescreverCodigos(contribuinte);
            Fabrica::LerDadosDeclaracao(*declarante, resultado);
            Fabrica::LerInformacoesBancarias(*declarante, resultado);
            Fabrica::LerConjuge(*ObterRegistros("29"), contribuinte);
        },
        [&] { fachada.SalvarContribuinte(*m_chave); });
    LerListas();
    Inventariante &inventariante = *fachada.RecuperarInventariante(id);
    ExecutarESalvar([&] { Fabrica::LerInventariante(*ObterRegistros("30"), inventariante); },
                    [&] { fachada.SalvarInventariante(id); });
    LerRegistrosDoModelo(resultado);
    LerRendaVariavel();
    LerAtividadeRural();
    FabricaGanhoCapital::LerRegistros(Fachada(), *m_chave, *m_documento);
    FabricaGravacaoVCambial::LerRegistros(Fachada(), *m_chave, *m_documento);
    // Writing drops the quotas of a declaration with tax to refund; so does reading, once the whole
    // declaration is known, so that a file read, written and read again stores the same.
    resultado.CalcularValorQuota();
}

// The file holds the codes of the occupation and of the state only; their descriptions, which the
// sheets and the printed forms show, come from the tables, as when the codes are chosen on the sheet.
void RepositorioDeclaracaoCentralTXT::DescreverCodigos(Contribuinte &contribuinte)
{
    IFachadaZirk &fachada = Fachada();
    using Tabela = IteratorTabela (IFachadaZirk::*)();
    // A table that cannot be read leaves the code without a description, as the file gave it: the
    // program tells of the table where it needs it to go on.
    const auto descrever = [&fachada](Tabela recuperar, const ElementoTabela &elemento, bool nosGrupos) {
        const std::string &codigo = elemento.GetCodigo();
        std::optional<std::string> descricao;
        try {
            if (const IteratorTabela tabela = (fachada.*recuperar)())
                descricao = nosGrupos ? DescricaoTabela::BuscarNosGrupos(*tabela, codigo)
                                      : DescricaoTabela::Buscar(*tabela, codigo);
        } catch (const EInOutBasesError &) {
        }
        return ElementoTabela(codigo, descricao.value_or(""));
    };
    contribuinte.SetNaturezaOcupacao(
        descrever(&IFachadaZirk::RecuperarTabelaNaturezaOcupacao, contribuinte.GetNaturezaOcupacao(), false));
    contribuinte.SetOcupacaoPrincipal(descrever(&IFachadaZirk::RecuperarTabelaOcupacaoPrincipal,
                                                contribuinte.GetOcupacaoPrincipal(), true));
    Endereco &endereco = contribuinte.GetEndereco();
    endereco.SetUF(descrever(&IFachadaZirk::RecuperarTabelaUFs, endereco.GetUF(), false));
}

// Each list is saved also when reading fails, so that what was taken in before stays stored.
void RepositorioDeclaracaoCentralTXT::LerAtividadeRural()
{
    IFachadaZirk &fachada = Fachada();
    const IdDeclaracao &chave = *m_chave;
    const auto propriedades = ObterRegistros("50");
    for (const bool exterior : {false, true})
        IncluirItens([&] { return Fabrica::LerIdentificacaoAR(*propriedades, exterior); },
                     [&] { fachada.RecuperarIdentificacoesAR(chave, exterior, OrdemEntrada); },
                     [&](std::unique_ptr<IdentificacaoAR> item) {
                         fachada.IncluirIdentificacaoAR(chave, std::move(item), exterior);
                     },
                     [&] { fachada.SalvarIdentificacoesAR(chave, exterior); });
    ExecutarESalvar(
        [&] {
            Fabrica::LerReceitasDespesasAR(*ObterRegistros("51"),
                                           *fachada.RecuperarReceitasDespesasAR(chave));
        },
        [&] { fachada.SalvarReceitasDespesasAR(chave); });
    IncluirLidos(
        "56", Fabrica::LerReceitasDespesasExteriorAR,
        [&] { fachada.RecuperarReceitasDespesasExteriorAR(chave); },
        [&](std::unique_ptr<ReceitaDespesaExteriorAR> item) {
            fachada.IncluirReceitaDespesaExteriorAR(chave, std::move(item));
        },
        [&] { fachada.SalvarReceitasDespesasExteriorAR(chave); });
    const auto resultados = ObterRegistros("52");
    for (const bool exterior : {false, true})
        if (!resultados->Vazia())
            ExecutarESalvar(
                [&] {
                    Fabrica::LerResultadoAR(*resultados, *fachada.RecuperarResultadoAR(chave, exterior),
                                            chave, exterior);
                },
                [&] { fachada.SalvarResultadoAR(chave, exterior); });
    const auto rebanhos = ObterRegistros("53");
    for (const bool exterior : {false, true})
        CopiarRebanhos(exterior, [&] { return Fabrica::LerRebanhoAR(*rebanhos, exterior); });
    LerBensEDividasAR(Fabrica::LerBensAR, Fabrica::LerDividasAR);
}

template<class Ler, class Tomar, class Incluir, class Salvar>
void RepositorioDeclaracaoCentralTXT::IncluirItens(Ler ler, Tomar tomar, Incluir incluir, Salvar salvar)
{
    tomar();
    ExecutarESalvar(
        [&] {
            for (auto &item : ler())
                incluir(std::move(item));
        },
        salvar);
}

// Each herd read goes to the declaration's herd of its species, which keeps its place in the list.
template<class Ler> void RepositorioDeclaracaoCentralTXT::CopiarRebanhos(bool exterior, Ler ler)
{
    IFachadaZirk &fachada = Fachada();
    const IdDeclaracao &chave = *m_chave;
    const auto herdados = fachada.RecuperarRebanhosAR(chave, exterior);
    ExecutarESalvar(
        [&] {
            for (const auto &lido : ler()) {
                RebanhoAR *rebanho = herdados->BuscarPorCodigo(lido->GetCodigo());
                if (!rebanho)
                    throw EInvalido("Espécie " + std::to_string(lido->GetCodigo())
                                    + " ausente da declaração no registro 53.");
                rebanho->SetPais(lido->GetPais());
                rebanho->SetCodigo(lido->GetCodigo());
                rebanho->SetEstoqueInicial(lido->GetEstoqueInicial());
                rebanho->SetAquisicoes(lido->GetAquisicoes());
                rebanho->SetNascidos(lido->GetNascidos());
                rebanho->SetConsumosPerdas(lido->GetConsumosPerdas());
                rebanho->SetVendas(lido->GetVendas());
            }
        },
        [&] { fachada.SalvarRebanhosAR(chave, exterior); });
}

void RepositorioDeclaracaoCentralTXT::LerBensEDividasAR(LeitorBensAR lerBens, LeitorDividasAR lerDividas)
{
    IFachadaZirk &fachada = Fachada();
    const IdDeclaracao &chave = *m_chave;
    const auto bens = ObterRegistros("54");
    const auto dividas = ObterRegistros("55");
    for (const bool exterior : {false, true}) {
        IncluirItens(
            [&] { return lerBens(*bens, exterior); },
            [&] { fachada.RecuperarBensAR(chave, exterior, OrdemEntrada); },
            [&](std::unique_ptr<BemAR> bem) { fachada.IncluirBemAR(chave, std::move(bem), exterior); },
            [&] { fachada.SalvarBensAR(chave, exterior); });
        IncluirItens([&] { return lerDividas(*dividas, exterior); },
                     [&] { fachada.RecuperarDividasAR(chave, exterior, OrdemEntrada); },
                     [&](std::unique_ptr<DividaAR> divida) {
                         fachada.IncluirDividaAR(chave, std::move(divida), exterior);
                     },
                     [&] { fachada.SalvarDividasAR(chave, exterior); });
    }
}

// The months typed; the totals "41" and "43" are computed again from them.
void RepositorioDeclaracaoCentralTXT::LerRendaVariavel()
{
    IFachadaZirk &fachada = Fachada();
    const IdDeclaracao &chave = *m_chave;
    ExecutarESalvar(
        [&] { Fabrica::LerRendaVariavel(*ObterRegistros("40"), *fachada.RecuperarRendaVariavel(chave)); },
        [&] { fachada.SalvarRendaVariavel(chave); });
    ExecutarESalvar(
        [&] {
            Fabrica::LerRendaVariavelPlanilha(*ObterRegistros("42"),
                                              *fachada.RecuperarRendaVariavelPlanilha(chave));
        },
        [&] { fachada.SalvarRendaVariavelPlanilha(chave); });
}

void RepositorioDeclaracaoCentralTXT::LerListas()
{
    IFachadaZirk &fachada = Fachada();
    const IdDeclaracao &chave = *m_chave;
    LerBens(Fabrica::LerBens);
    LerDividas(Fabrica::LerDividas);
    const std::string lucros = FamiliaRendLucrosDividendos::Lista;
    IncluirLidos(
        "33", Fabrica::LerLucrosDividendos, [&] { fachada.RecuperarRendLucrosDividendos(chave, lucros); },
        [&](std::unique_ptr<RendLucrosDividendos> item) {
            fachada.IncluirRendLucrosDividendos(chave, std::move(item), lucros);
        },
        [&] { fachada.SalvarRendLucrosDividendos(chave, lucros); }, &RendLucrosDividendos::GetChave,
        [&](int ultimo) { fachada.RecuperarRendLucrosDividendos(chave, lucros)->SetUltimoNroOrdem(ultimo); });
    IncluirLidos(
        "34", Fabrica::LerDoacoes, [&] { fachada.RecuperarEleicoes(chave, OrdemEntrada); },
        [&](std::unique_ptr<Eleicao> eleicao) { fachada.IncluirEleicao(chave, std::move(eleicao)); },
        [&] { fachada.SalvarEleicoes(chave); });
    LerRendPJ("32", Fabrica::LerRendPJDependentes, true);
}

void RepositorioDeclaracaoCentralTXT::LerBens(LeitorBens ler)
{
    IFachadaZirk &fachada = Fachada();
    const IdDeclaracao &chave = *m_chave;
    IncluirLidos(
        "27", ler, [&] { fachada.RecuperarBens(chave, OrdemEntrada); },
        [&](std::unique_ptr<Bem> bem) { fachada.IncluirBem(chave, std::move(bem)); },
        [&] { fachada.SalvarBens(chave); });
}

void RepositorioDeclaracaoCentralTXT::LerDividas(LeitorDividas ler)
{
    IFachadaZirk &fachada = Fachada();
    const IdDeclaracao &chave = *m_chave;
    IncluirLidos(
        "28", ler, [&] { fachada.RecuperarDividas(chave, OrdemEntrada); },
        [&](std::unique_ptr<Divida> divida) { fachada.IncluirDivida(chave, std::move(divida)); },
        [&] { fachada.SalvarDividas(chave); });
}

void RepositorioDeclaracaoCentralTXT::LerRendPJ(const std::string &codigo, LeitorRendPJ ler, bool dependentes)
{
    IFachadaZirk &fachada = Fachada();
    const IdDeclaracao &chave = *m_chave;
    IncluirLidos(
        codigo, ler, [&] { fachada.RecuperarRendimentosPJ(chave, dependentes); },
        [&](std::unique_ptr<RendPJ> rendimento) {
            fachada.IncluirRendimentoPJ(chave, std::move(rendimento), dependentes);
        },
        [&] { fachada.SalvarRendimentosPJ(chave, dependentes); });
}

void RepositorioDeclaracaoCentralTXT::LerDependentes(LeitorDependentes ler)
{
    IFachadaZirk &fachada = Fachada();
    const IdDeclaracao &chave = *m_chave;
    IncluirLidos(
        "25", ler, [&] { fachada.RecuperarDependentes(chave, OrdemEntrada); },
        [&](std::unique_ptr<Dependente> dependente) {
            fachada.IncluirDependente(chave, std::move(dependente));
        },
        [&] { fachada.SalvarDependentes(chave); }, &Dependente::GetChaveBeneficiario,
        [&](int ultimo) { fachada.RecuperarDependentes(chave, OrdemEntrada)->SetUltimoNroOrdem(ultimo); });
}

void RepositorioDeclaracaoCentralTXT::LerRegistrosDoModelo(Declaracao &resultado)
{
    // The file's key names the model; a declaration of the other model has no place for its records.
    if (m_chave->GetCompleta()) {
        if (auto *completa = dynamic_cast<DeclaracaoCompleta *>(&resultado))
            LerRegistrosCompleta(*completa);
        return;
    }
    LerRendPJ("31", Fabrica::LerRendPJTitularSimplificada, false);
    LerDependentes(Fabrica::LerDependentesSimplificada);
    if (auto *simplificada = dynamic_cast<DeclaracaoSimplificada *>(&resultado))
        Fabrica::LerImpostoPagoSimplificada(*ObterRegistros("17"), *simplificada);
    Fachada().SalvarRendImpostoPago(*m_chave);
}

void RepositorioDeclaracaoCentralTXT::LerRegistrosCompleta(DeclaracaoCompleta &completa)
{
    IFachadaZirk &fachada = Fachada();
    const IdDeclaracao &chave = *m_chave;
    LerRendPJ("21", Fabrica::LerRendPJTitular, false);
    Fabrica::LerComplementoCompleta(*ObterRegistros("19"), completa);
    LerMeses();
    // Both records are saved also when the file has none, as the writing stores them, so that a
    // declaration restored, copied and restored again stores the same.
    const auto isentos = ObterRegistros("23");
    ExecutarESalvar(
        [&] {
            RendIsentosNaoTributaveis &lidos = *fachada.RecuperarRendIsentosNaoTributaveis(chave);
            if (!isentos->Vazia())
                Fabrica::LerIsentos(*isentos, lidos);
        },
        [&] { fachada.SalvarRendIsentosNaoTributaveis(chave); });
    const auto exclusivos = ObterRegistros("24");
    ExecutarESalvar(
        [&] {
            RendTribExclusiva &lidos = *fachada.RecuperarRendTribExclusiva(chave);
            if (!exclusivos->Vazia())
                Fabrica::LerExclusivos(*exclusivos, lidos);
        },
        [&] { fachada.SalvarRendTribExclusiva(chave); });
    LerDependentes(Fabrica::LerDependentes);
    IncluirLidos(
        "35", Fabrica::LerAlimentandos, [&] { fachada.RecuperarAlimentandos(chave); },
        [&](std::unique_ptr<Alimentando> alimentando) {
            fachada.IncluirAlimentando(chave, std::move(alimentando));
        },
        [&] { fachada.SalvarAlimentandos(chave); }, &Alimentando::GetChave,
        [&](int ultimo) { fachada.RecuperarAlimentandos(chave)->SetUltimoNroOrdem(ultimo); });
    IncluirLidos(
        "26", Fabrica::LerPagamentos, [&] { fachada.RecuperarPagamentos(chave, OrdemEntrada); },
        [&](std::unique_ptr<Pagamento> pagamento) { fachada.IncluirPagamento(chave, std::move(pagamento)); },
        [&] { fachada.SalvarPagamentos(chave); });
}

// The holder's twelve months, then the dependants' with the CPFs their months sum. A block of months
// without any value is never written, so neither is one taken in: a file read, written and read
// again stores the same.
void RepositorioDeclaracaoCentralTXT::LerMeses()
{
    const auto meses = ObterRegistros("22");
    const auto cpfs = ObterRegistros("36");
    IFachadaZirk &fachada = Fachada();
    const IdDeclaracao &chave = *m_chave;
    for (const bool dependentes : {false, true}) {
        ColecaoRendimentosPF &colecao = *fachada.RecuperarRendimentosPFExterior(chave, dependentes);
        ExecutarESalvar(
            [&] {
                Fabrica::LerRendPFExterior(*meses, colecao, dependentes);
                if (dependentes && !cpfs->Vazia())
                    colecao.GetCPFDependentes() = Fabrica::LerCPFDependentesRendPF(*cpfs);
            },
            [&] {
                if (colecao.TemValores() || !colecao.GetCPFDependentes().empty())
                    fachada.SalvarRendimentosPFExterior(chave, dependentes);
            });
    }
}

void RepositorioDeclaracaoCentralTXT::ImportarExercicioAnterior(IdDeclaracao &id)
{
    // Only the same taxpayer's file gives a declaration its data.
    m_documento->VerificarHeaderExercicioAnterior(id, VerificarControleHeader());
    IFachadaZirk &fachada = Fachada();
    Declaracao &declaracao = *fachada.RecuperarDeclaracao(id);
    m_chave = std::make_shared<IdDeclaracao>(declaracao.GetIdDeclaracao());
    // The import changes the caller's key (its receipt, its rectifying answer); saving with it writes
    // those changes.
    ExecutarESalvar([&] { ImportarRegistrosExercicioAnterior(id, declaracao); },
                    [&] { fachada.SalvarDeclaracao(id); });
}

void RepositorioDeclaracaoCentralTXT::ImportarRegistrosExercicioAnterior(IdDeclaracao &id,
                                                                         Declaracao &declaracao)
{
    IFachadaZirk &fachada = Fachada();
    Contribuinte &contribuinte = *fachada.RecuperarContribuinte(*m_chave);
    Inventariante &inventariante = *fachada.RecuperarInventariante(*m_chave);
    // "-" is the caller's mark of an import without last year's receipt.
    ExecutarESalvar(
        [&] {
            if (id.GetRecibo() != SemReciboAnterior)
                Fabrica::LerReciboExercicioAnterior(*ObterRegistros(CodigoCabecalho), declaracao);
            else
                id.SetRecibo("");
        },
        [&] { fachada.SalvarDeclaracao(id); });
    // Whether the new declaration rectifies another is this year's question.
    id.SetRetificadora(Declaracao::SemResposta);
    ExecutarESalvar(
        [&] {
            Fabrica::LerContribuinteExercicioAnterior(*ObterRegistros("16"), contribuinte);
            DescreverCodigos(contribuinte);
            Fabrica::LerInventarianteExercicioAnterior(*ObterRegistros("30"), inventariante);
        },
        [&] {
            fachada.SalvarInventariante(*m_chave);
            fachada.SalvarContribuinte(*m_chave);
        });
    ExecutarESalvar([&] { Fabrica::LerConjugeExercicioAnterior(*ObterRegistros("29"), contribuinte); },
                    [&] { fachada.SalvarContribuinte(*m_chave); });
    LerBens(Fabrica::LerBensExercicioAnterior);
    LerDividas(Fabrica::LerDividasExercicioAnterior);
    LerDependentes(m_chave->GetCompleta() ? Fabrica::LerDependentesExercicioAnteriorCompleta
                                          : Fabrica::LerDependentesExercicioAnterior);
    ImportarAtividadeRuralExercicioAnterior();
}

// Brasil, then Exterior: the properties, the assets, the debts and the herds' opening stock; last
// year's results and revenue are last year's alone.
void RepositorioDeclaracaoCentralTXT::ImportarAtividadeRuralExercicioAnterior()
{
    IFachadaZirk &fachada = Fachada();
    const IdDeclaracao &chave = *m_chave;
    const auto propriedades = ObterRegistros("50");
    const auto rebanhos = ObterRegistros("53");
    for (const bool exterior : {false, true}) {
        IncluirItens([&] { return Fabrica::LerIdentificacaoARExercicioAnterior(*propriedades, exterior); },
                     [&] { fachada.RecuperarIdentificacoesAR(chave, exterior, OrdemEntrada); },
                     [&](std::unique_ptr<IdentificacaoAR> item) {
                         IdentificacaoAR *incluido = item.get();
                         fachada.IncluirIdentificacaoAR(chave, std::move(item), exterior);
                         fachada.AtualizarIdentificacaoAR(chave, incluido, exterior);
                     },
                     [&] { fachada.SalvarIdentificacoesAR(chave, exterior); });
        CopiarRebanhos(exterior, [&] { return Fabrica::LerRebanhoARExercicioAnterior(*rebanhos, exterior); });
    }
    LerBensEDividasAR(Fabrica::LerBensARExercicioAnterior, Fabrica::LerDividasARExercicioAnterior);
}

std::unique_ptr<ListaRegistros> RepositorioDeclaracaoCentralTXT::ObterRegistros(const std::string &codigo)
{
    return m_documento->ObterRegistros(codigo);
}

std::unique_ptr<ListaRegistros> RepositorioDeclaracaoCentralTXT::ObterRegistros(const std::string &prefixo,
                                                                                const std::string &codigo)
{
    return m_documento->ObterRegistros(prefixo, codigo);
}

TRegistroZirkTXT &RepositorioDeclaracaoCentralTXT::RegistroRecibo()
{
    Abrir();
    m_recibo = m_documento->ObterRegistros(CodigoRecibo);
    if (m_recibo->Vazia())
        throw EInvalido("Arquivo de leitura inválido - " + m_nomeArquivo);
    return dynamic_cast<TRegistroZirkTXT &>(*(*m_recibo)[0]);
}

std::string RepositorioDeclaracaoCentralTXT::ObterHash()
{
    Abrir();
    return Texto::Aparar(m_documento->LerCabecalho()->ObterCampo("NR_HASH").GetConteudoFormatado());
}

void RepositorioDeclaracaoCentralTXT::VerificarRecibo(const IdDeclaracao &id, const std::string &)
{
    Abrir();
    m_documento->VerificarRecibo(id);
}

void RepositorioDeclaracaoCentralTXT::VerificarReciboExercicioAnterior(const IdDeclaracao &id,
                                                                       const std::string &)
{
    Abrir();
    m_documento->VerificarReciboExercicioAnterior(id);
}

void RepositorioDeclaracaoCentralTXT::RegravarHash(const std::string &texto)
{
    Abrir();
    m_documento->GravarNumeroRecibo(texto);
    m_documento->GravarHash(texto);
    m_documento->DesligarBackup();
    m_documento->Gravar();
}

void RepositorioDeclaracaoCentralTXT::GravarCopiaTransmitida(const std::string &pastaTransmitidas)
{
    // A copy of a file never read would be an empty file in place of the transmitted declaration.
    Abrir();
    m_documento->GravarCopiaTransmitida(pastaTransmitidas);
}

} // namespace zirk
