#include "textformat/declaration/RepositorioDeclaracaoCentralTXT.h"

#include "base/text/Texto.h"
#include "facade/IFachadaZirk.h"
#include "model/common/Excecoes.h"
#include "model/declaration/CadastroAlimentandos.h"
#include "model/declaration/CadastroBens.h"
#include "model/declaration/CadastroContribuintes.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "model/declaration/CadastroDependentes.h"
#include "model/declaration/CadastroDividas.h"
#include "model/declaration/CadastroEleicoes.h"
#include "model/declaration/CadastroInventariantes.h"
#include "model/declaration/CadastroPagamentos.h"
#include "model/declaration/CadastroRendImpostoPago.h"
#include "model/declaration/CadastroRendIsentosNaoTributaveis.h"
#include "model/declaration/CadastroRendLucrosDividendos.h"
#include "model/declaration/CadastroRendPJ.h"
#include "model/declaration/CadastroRendTribExclusiva.h"
#include "model/declaration/CadastroRendimentosPFExterior.h"
#include "model/declaration/ColecaoRendimentosPF.h"
#include "model/declaration/Contribuinte.h"
#include "model/declaration/DeclaracaoCompleta.h"
#include "model/declaration/DeclaracaoSimplificada.h"
#include "model/declaration/Endereco.h"
#include "model/declaration/FamiliaRendLucrosDividendos.h"
#include "model/declaration/RendIsentosNaoTributaveis.h"
#include "model/declaration/RendTribExclusiva.h"
#include "model/kit/Ordenacao.h"
#include "model/rural/CadastroBensAR.h"
#include "model/rural/CadastroDividasAR.h"
#include "model/rural/CadastroIdentificacaoAR.h"
#include "model/rural/CadastroRebanhoAR.h"
#include "model/rural/CadastroReceitasDespesasAR.h"
#include "model/rural/CadastroReceitasDespesasExteriorAR.h"
#include "model/rural/CadastroResultadoAR.h"
#include "model/rural/IIteratorRebanhoAR.h"
#include "model/tables/CadastroTabelas.h"
#include "model/tables/DescricaoTabela.h"
#include "model/variableincome/CadastroRendaVariavel.h"
#include "model/variableincome/CadastroRendaVariavelPlanilha.h"
#include "textformat/declaration/ExecutarESalvar.h"
#include "textformat/declaration/FabricaDeclaracaoCentralTXT.h"
#include "textformat/declaration/FabricaGanhoCapital.h"
#include "textformat/declaration/FabricaGravacaoVCambial.h"
#include "textformat/declaration/LayoutsZirk.h"
#include "textformat/declaration/RegistrosAtividadeRuralTXT.h"
#include "textformat/declaration/RegistrosBensTXT.h"
#include "textformat/declaration/RegistrosDependentesTXT.h"
#include "textformat/declaration/RegistrosIdentificacaoTXT.h"
#include "textformat/declaration/RegistrosRendimentosTXT.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <type_traits>

namespace zirk {

namespace {

using Fabrica = FabricaDeclaracaoCentralTXT;

const std::string CodigoCabecalho(LayoutsZirk::CodigoCabecalho);
const std::string CodigoRecibo = "RC";
const std::string ExtensaoSemControle = ".F2B";
const std::string SemReciboAnterior = "-";

// The facade's door to the list the items of a record family go to: the family's own list key, or
// the side read.
template<class F, class... Lado>
auto PortaDaFamilia(IFachadaZirk &fachada, const IdDeclaracao &id, Lado... lado)
{
    if constexpr (requires { F::ChaveLista; })
        return fachada.Lista<typename F::Cadastro>(id, F::ChaveLista);
    else
        return fachada.Lista<typename F::Cadastro>(id, lado...);
}

// A list whose rows other records point at by a running key.
template<class F>
concept ComNroOrdem = requires(const typename F::Item &item)
{
    F::NroOrdem(item);
};

// The largest key read, 0 for none.
template<class F> int MaiorChave(const ItensLidos<typename F::Item> &itens)
{
    int maior = 0;
    for (const auto &item : itens)
        maior = std::max(maior, F::NroOrdem(*item));
    return maior;
}

} // namespace

RepositorioDeclaracaoCentralTXT::RepositorioDeclaracaoCentralTXT(int tipo, std::string nomeArquivo,
                                                                 DocumentoTXT::Progresso progresso,
                                                                 std::shared_ptr<IFachadaZirk> fachada,
                                                                 GravacaoSegura disco)
    : m_tipo(tipo)
    , m_nomeArquivo(std::move(nomeArquivo))
    , m_progresso(std::move(progresso))
    , m_disco(std::move(disco))
    , m_documento(std::make_unique<DocumentoAjusteTXT>(m_tipo, m_nomeArquivo, m_progresso, m_disco))
    , m_fachada(std::move(fachada))
{
}

RepositorioDeclaracaoCentralTXT::~RepositorioDeclaracaoCentralTXT() = default;

template<class F, class... Lado> void RepositorioDeclaracaoCentralTXT::LerLista(Lado... lado)
{
    const auto lista = PortaDaFamilia<F>(Fachada(), *m_chave, lado...);
    const auto tomar = [&] {
        // A list kept in one order (the countries abroad, the alimentandos) is in the order of entry.
        if constexpr (F::NaOrdemDeEntrada && std::remove_cvref_t<decltype(lista)>::EmOrdemPedida)
            return lista.Recuperar(OrdemEntrada);
        else
            return lista.Recuperar();
    };
    tomar();
    int ultimo = 0;
    ExecutarESalvar(
        [&] {
            ItensLidos<typename F::Item> itens = LerRegistros<F>(*ObterRegistros(F::Codigo), lado...);
            if constexpr (ComNroOrdem<F>)
                ultimo = MaiorChave<F>(itens);
            for (auto &item : itens) {
                typename F::Item *incluido = item.get();
                lista.Incluir(std::move(item));
                if constexpr (requires { F::AtualizarAoIncluir; })
                    lista.Atualizar(incluido);
            }
        },
        [&] {
            if constexpr (ComNroOrdem<F>)
                tomar()->SetUltimoNroOrdem(ultimo);
            lista.Salvar();
        });
}

IFachadaZirk &RepositorioDeclaracaoCentralTXT::Fachada()
{
    // There is no facade of the process to fall back on (the composition root assembles the
    // program's and hands it down): whoever makes this repository for an operation on a declaration
    // hands it the facade to use.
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
    m_documento->VerificarPessoaExercicioAnterior(*m_chave);
}

bool RepositorioDeclaracaoCentralTXT::VerificarControleHeader() const
{
    const std::string extensao = std::filesystem::path(m_nomeArquivo).extension().string();
    return Texto::Maiusculas(extensao) != ExtensaoSemControle;
}

void RepositorioDeclaracaoCentralTXT::MontarRegistros(Declaracao &declaracao,
                                                      const CalculosDaDeclaracao &calculos, bool paraEntrega)
{
    // A new document rather than a cleared one: the trailer's counters belong to one writing, and a
    // second assembly by the same repository must not count the first one's lines again.
    m_documento = std::make_unique<DocumentoAjusteTXT>(m_tipo, m_nomeArquivo, m_progresso, m_disco);
    Adicionar(Fabrica::GerarHeader(declaracao, calculos));
    Adicionar(Fabrica::GerarRegistroContribuinte(declaracao, calculos));
    AdicionarRegistrosDoModelo(declaracao, calculos, paraEntrega);
    AdicionarFamilia<RegistroBensTXT>(declaracao);
    AdicionarFamilia<RegistroDividasTXT>(declaracao);
    Adicionar(Fabrica::GerarRegistroConjuge(declaracao));
    Adicionar(GerarRegistro<RegistroInventarianteTXT>(declaracao));
    if (!declaracao.GetCompleta())
        AdicionarFamilia<RegistroRendPJSimplificadaTXT>(declaracao);
    AdicionarFamilia<RegistroRendPJDependentesTXT>(declaracao);
    AdicionarFamilia<RegistroLucrosDividendosTXT>(declaracao);
    AdicionarFamilia<RegistroDoacoesTXT>(declaracao);
    if (DeclaracaoCompleta *completa = declaracao.Completa()) {
        AdicionarFamilia<RegistroAlimentandosTXT>(*completa);
        Adicionar(Fabrica::GerarRegistrosCPFDependentesRendPF(*completa));
    }
    // The totals "41" and "43" follow the months written just before them.
    Adicionar(Fabrica::GerarRegistrosRendaVariavel(declaracao));
    Adicionar(Fabrica::GerarRegistroTotaisRendaVariavel(declaracao));
    Adicionar(Fabrica::GerarRegistrosRendaVariavelPlanilha(declaracao));
    Adicionar(Fabrica::GerarRegistroTotaisRendaVariavelPlanilha(declaracao));
    AdicionarFamilia<RegistroIdentificacaoARTXT>(declaracao);
    AdicionarFamilia<RegistroReceitasDespesasARTXT>(declaracao);
    Adicionar(Fabrica::GerarRegistrosResultadoAR(declaracao));
    AdicionarFamilia<RegistroRebanhoARTXT>(declaracao);
    AdicionarFamilia<RegistroBensARTXT>(declaracao);
    AdicionarFamilia<RegistroDividasARTXT>(declaracao);
    AdicionarFamilia<RegistroReceitasDespesasExteriorARTXT>(declaracao);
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

template<class F, class D> void RepositorioDeclaracaoCentralTXT::AdicionarFamilia(D &declaracao)
{
    m_documento->AdicionarRegistrosGerados([&](const auto &converter) {
        GravarRegistros<F>(declaracao,
                           [&](std::unique_ptr<TRegistroZirkTXT> &registro) { converter(*registro); });
    });
}

void RepositorioDeclaracaoCentralTXT::AdicionarRegistrosDoModelo(Declaracao &declaracao,
                                                                 const CalculosDaDeclaracao &calculos,
                                                                 bool paraEntrega)
{
    // The store gives each model its own class, the one the key names.
    if (DeclaracaoCompleta *objetoCompleta = declaracao.Completa()) {
        DeclaracaoCompleta &completa = *objetoCompleta;
        Adicionar(Fabrica::GerarRegistroComplementoCompleta(completa));
        Adicionar(Fabrica::GerarRegistroTotaisCompleta(completa, calculos));
        AdicionarFamilia<RegistroRendPJTXT>(completa);
        Adicionar(Fabrica::GerarRegistrosRendPFExterior(completa, false));
        Adicionar(Fabrica::GerarRegistrosRendPFExterior(completa, true));
        Adicionar(GerarRegistro<RegistroIsentosTXT>(completa));
        Adicionar(GerarRegistro<RegistroExclusivosTXT>(completa));
        AdicionarFamilia<RegistroDependentesTXT>(completa);
        AdicionarFamilia<RegistroPagamentosTXT>(completa);
    } else if (DeclaracaoSimplificada *objetoSimplificada = declaracao.Simplificada()) {
        DeclaracaoSimplificada &simplificada = *objetoSimplificada;
        Adicionar(Fabrica::GerarRegistroImpostoPagoSimplificada(simplificada));
        Adicionar(Fabrica::GerarRegistroTotaisSimplificada(simplificada, calculos));
        // The simplified model delivers no dependants; only its backup copy keeps them.
        if (!paraEntrega)
            AdicionarFamilia<RegistroDependentesTXT>(simplificada);
    }
}

void RepositorioDeclaracaoCentralTXT::GravarParaEntrega(Declaracao &declaracao,
                                                        const std::function<void()> &antesDeSubstituir)
{
    // The lines are made of fields that hold their values normalised: they are already as the file
    // holds them, and no pass over the whole document is needed. The figures that several records
    // write are computed once, from the declaration as the caller marked it.
    const CalculosDaDeclaracao calculos = CalculosDaDeclaracao::Calcular(declaracao);
    MontarRegistros(declaracao, calculos, true);
    std::string hash = "0";
    m_documento->CalcularHash(hash);
    m_documento->GravarNumeroRecibo(" ");
    m_documento->GravarHash(hash);
    m_documento->AdicionarResumoRecibo(*Fabrica::GerarRegistrosRecibo(declaracao, calculos), hash);
    m_documento->Gravar(antesDeSubstituir);
}

void RepositorioDeclaracaoCentralTXT::GravarComoCopia(Declaracao &declaracao)
{
    // As in the delivery file, the fields' values are normalised where each is set.
    MontarRegistros(declaracao, CalculosDaDeclaracao::Calcular(declaracao));
    m_documento->GravarHash("0");
    m_documento->Gravar();
}

Declaracao *RepositorioDeclaracaoCentralTXT::LerDeclaracao(const IdDeclaracao &id)
{
    if (!m_chave)
        LerIdDeclaracao();
    // A file of another taxpayer is refused before anything of the declaration is touched.
    m_documento->VerificarHeader(id);
    Declaracao *resultado = Fachada().Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id);
    // The records set the answers on the declaration's own key, which is the one saved.
    ExecutarESalvar(
        [&] { LerRegistrosDaDeclaracao(id, *resultado); },
        [&] { Fachada().Cadastro<CadastroDeclaracoes>().SalvarDeclaracao(resultado->GetIdDeclaracao()); });
    return resultado;
}

void RepositorioDeclaracaoCentralTXT::LerRegistrosDaDeclaracao(const IdDeclaracao &id, Declaracao &resultado)
{
    IFachadaZirk &fachada = Fachada();
    Contribuinte &contribuinte = *fachada.Registro<CadastroContribuintes>(*m_chave).Recuperar();
    ExecutarESalvar(
        [&] {
            const auto declarante = ObterRegistros("16");
            Fabrica::LerContribuinte(*declarante, contribuinte);
            DescreverCodigos(contribuinte);
            Fabrica::LerDadosDeclaracao(*declarante, resultado);
            Fabrica::LerInformacoesBancarias(*declarante, resultado);
            Fabrica::LerConjuge(*ObterRegistros("29"), contribuinte);
        },
        [&] { fachada.Registro<CadastroContribuintes>(*m_chave).Salvar(); });
    LerListas();
    Inventariante &inventariante = *fachada.Registro<CadastroInventariantes>(id).Recuperar();
    ExecutarESalvar(
        [&] {
            LerRegistro<RegistroInventarianteTXT>(*ObterRegistros(RegistroInventarianteTXT::Codigo),
                                                  inventariante);
        },
        [&] { fachada.Registro<CadastroInventariantes>(id).Salvar(); });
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
    const CadastroTabelas &tabelas = Fachada().Cadastro<CadastroTabelas>();
    using Tabela = IteratorTabela (CadastroTabelas::*)() const;
    // A table that cannot be read leaves the code without a description, as the file gave it: the
    // program tells of the table where it needs it to go on.
    const auto descrever = [&tabelas](Tabela recuperar, const ElementoTabela &elemento, bool nosGrupos) {
        const std::string &codigo = elemento.GetCodigo();
        std::optional<std::string> descricao;
        try {
            if (const IteratorTabela tabela = (tabelas.*recuperar)())
                descricao = nosGrupos ? DescricaoTabela::BuscarNosGrupos(*tabela, codigo)
                                      : DescricaoTabela::Buscar(*tabela, codigo);
        } catch (const EInOutBasesError &) {
        }
        return ElementoTabela(codigo, descricao.value_or(""));
    };
    contribuinte.SetNaturezaOcupacao(
        descrever(&CadastroTabelas::ObterNaturezaOcupacao, contribuinte.GetNaturezaOcupacao(), false));
    contribuinte.SetOcupacaoPrincipal(
        descrever(&CadastroTabelas::ObterOcupacaoPrincipal, contribuinte.GetOcupacaoPrincipal(), true));
    Endereco &endereco = contribuinte.GetEndereco();
    endereco.SetUF(descrever(&CadastroTabelas::ObterUFs, endereco.GetUF(), false));
}

template<class F> void RepositorioDeclaracaoCentralTXT::LerParte()
{
    const auto parte = Fachada().Registro<typename F::Cadastro>(*m_chave);
    const auto registros = ObterRegistros(F::Codigo);
    ExecutarESalvar([&] { LerRegistro<F>(*registros, *parte.Recuperar()); }, [&] { parte.Salvar(); });
}

// Each list is saved also when reading fails, so that what was taken in before stays stored.
void RepositorioDeclaracaoCentralTXT::LerAtividadeRural()
{
    IFachadaZirk &fachada = Fachada();
    const IdDeclaracao &chave = *m_chave;
    for (const bool exterior : {false, true})
        LerLista<RegistroIdentificacaoARTXT>(exterior);
    ExecutarESalvar(
        [&] {
            Fabrica::LerReceitasDespesasAR(*ObterRegistros("51"),
                                           *fachada.Lista<CadastroReceitasDespesasAR>(chave).Recuperar());
        },
        [&] { fachada.Lista<CadastroReceitasDespesasAR>(chave).Salvar(); });
    LerLista<RegistroReceitasDespesasExteriorARTXT>();
    const auto resultados = ObterRegistros("52");
    for (const bool exterior : {false, true})
        if (!resultados->Vazia())
            ExecutarESalvar(
                [&] {
                    Fabrica::LerResultadoAR(
                        *resultados, *fachada.Cadastro<CadastroResultadoAR>().Recuperar(chave, exterior),
                        chave, exterior);
                },
                [&] { fachada.Cadastro<CadastroResultadoAR>().Salvar(chave, exterior); });
    for (const bool exterior : {false, true})
        CopiarRebanhos<RegistroRebanhoARTXT>(exterior);
    LerBensEDividasAR<RegistroBensARTXT, RegistroDividasARTXT>();
}

// Each herd read goes to the declaration's herd of its species, which keeps its place in the list.
template<class F> void RepositorioDeclaracaoCentralTXT::CopiarRebanhos(bool exterior)
{
    const auto lista = PortaDaFamilia<F>(Fachada(), *m_chave, exterior);
    const auto herdados = lista.Recuperar();
    ExecutarESalvar(
        [&] {
            for (const auto &lido : LerRegistros<F>(*ObterRegistros(F::Codigo), exterior)) {
                RebanhoAR *rebanho = herdados->BuscarPorCodigo(lido->GetCodigo());
                if (!rebanho)
                    throw EInvalido("Espécie " + std::to_string(lido->GetCodigo())
                                    + " ausente da declaração no registro " + F::Codigo + ".");
                rebanho->SetPais(lido->GetPais());
                rebanho->SetCodigo(lido->GetCodigo());
                rebanho->SetEstoqueInicial(lido->GetEstoqueInicial());
                rebanho->SetAquisicoes(lido->GetAquisicoes());
                rebanho->SetNascidos(lido->GetNascidos());
                rebanho->SetConsumosPerdas(lido->GetConsumosPerdas());
                rebanho->SetVendas(lido->GetVendas());
            }
        },
        [&] { lista.Salvar(); });
}

template<class Bens, class Dividas> void RepositorioDeclaracaoCentralTXT::LerBensEDividasAR()
{
    for (const bool exterior : {false, true}) {
        LerLista<Bens>(exterior);
        LerLista<Dividas>(exterior);
    }
}

// The months typed; the totals "41" and "43" are computed again from them.
void RepositorioDeclaracaoCentralTXT::LerRendaVariavel()
{
    IFachadaZirk &fachada = Fachada();
    const IdDeclaracao &chave = *m_chave;
    ExecutarESalvar(
        [&] {
            Fabrica::LerRendaVariavel(*ObterRegistros("40"),
                                      *fachada.Lista<CadastroRendaVariavel>(chave).Recuperar());
        },
        [&] { fachada.Lista<CadastroRendaVariavel>(chave).Salvar(); });
    ExecutarESalvar(
        [&] {
            Fabrica::LerRendaVariavelPlanilha(
                *ObterRegistros("42"), *fachada.Lista<CadastroRendaVariavelPlanilha>(chave).Recuperar());
        },
        [&] { fachada.Lista<CadastroRendaVariavelPlanilha>(chave).Salvar(); });
}

void RepositorioDeclaracaoCentralTXT::LerListas()
{
    LerLista<RegistroBensTXT>();
    LerLista<RegistroDividasTXT>();
    LerLista<RegistroLucrosDividendosTXT>();
    LerLista<RegistroDoacoesTXT>();
    LerLista<RegistroRendPJDependentesTXT>();
}

void RepositorioDeclaracaoCentralTXT::LerRegistrosDoModelo(Declaracao &resultado)
{
    // The file's key names the model; a declaration of the other model has no place for its records.
    if (m_chave->GetCompleta()) {
        if (DeclaracaoCompleta *completa = resultado.Completa())
            LerRegistrosCompleta(*completa);
        return;
    }
    LerLista<RegistroRendPJSimplificadaTXT>();
    // The keys the copy holds stay the dependants' own, as the payments point at them.
    LerLista<RegistroDependentesTXT>();
    if (DeclaracaoSimplificada *simplificada = resultado.Simplificada())
        Fabrica::LerImpostoPagoSimplificada(*ObterRegistros("17"), *simplificada);
    Fachada().Registro<CadastroRendImpostoPago>(*m_chave).Salvar();
}

void RepositorioDeclaracaoCentralTXT::LerRegistrosCompleta(DeclaracaoCompleta &completa)
{
    LerLista<RegistroRendPJTXT>();
    Fabrica::LerComplementoCompleta(*ObterRegistros("19"), completa);
    LerMeses();
    // Both records are saved also when the file has none, as the writing stores them, so that a
    // declaration restored, copied and restored again stores the same.
    LerParte<RegistroIsentosTXT>();
    LerParte<RegistroExclusivosTXT>();
    LerLista<RegistroDependentesTXT>();
    LerLista<RegistroAlimentandosTXT>();
    LerLista<RegistroPagamentosTXT>();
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
        ColecaoRendimentosPF &colecao
            = *fachada.Lista<CadastroRendimentosPFExterior>(chave, dependentes).Recuperar();
        ExecutarESalvar(
            [&] {
                Fabrica::LerRendPFExterior(*meses, colecao, dependentes);
                if (dependentes && !cpfs->Vazia())
                    colecao.GetCPFDependentes() = Fabrica::LerCPFDependentesRendPF(*cpfs);
            },
            [&] {
                if (colecao.TemValores() || !colecao.GetCPFDependentes().empty())
                    fachada.Lista<CadastroRendimentosPFExterior>(chave, dependentes).Salvar();
            });
    }
}

void RepositorioDeclaracaoCentralTXT::ImportarExercicioAnterior(IdDeclaracao &id)
{
    // Only the same taxpayer's file gives a declaration its data.
    m_documento->VerificarHeaderExercicioAnterior(id, VerificarControleHeader());
    IFachadaZirk &fachada = Fachada();
    Declaracao &declaracao = *fachada.Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id);
    m_chave = std::make_shared<IdDeclaracao>(declaracao.GetIdDeclaracao());
    // The import changes the caller's key (its receipt, its rectifying answer); saving with it writes
    // those changes.
    ExecutarESalvar([&] { ImportarRegistrosExercicioAnterior(id, declaracao); },
                    [&] { fachada.Cadastro<CadastroDeclaracoes>().SalvarDeclaracao(id); });
}

void RepositorioDeclaracaoCentralTXT::ImportarRegistrosExercicioAnterior(IdDeclaracao &id,
                                                                         Declaracao &declaracao)
{
    IFachadaZirk &fachada = Fachada();
    Contribuinte &contribuinte = *fachada.Registro<CadastroContribuintes>(*m_chave).Recuperar();
    Inventariante &inventariante = *fachada.Registro<CadastroInventariantes>(*m_chave).Recuperar();
    // "-" is the caller's mark of an import without last year's receipt.
    ExecutarESalvar(
        [&] {
            if (id.GetRecibo() != SemReciboAnterior)
                Fabrica::LerReciboExercicioAnterior(*ObterRegistros(CodigoCabecalho), declaracao);
            else
                id.SetRecibo("");
        },
        [&] { fachada.Cadastro<CadastroDeclaracoes>().SalvarDeclaracao(id); });
    // Whether the new declaration rectifies another is this year's question.
    id.SetRetificadora(Declaracao::SemResposta);
    ExecutarESalvar(
        [&] {
            Fabrica::LerContribuinteExercicioAnterior(*ObterRegistros("16"), contribuinte);
            DescreverCodigos(contribuinte);
            LerRegistro<RegistroInventarianteTXT>(*ObterRegistros(RegistroInventarianteTXT::Codigo),
                                                  inventariante);
        },
        [&] {
            fachada.Registro<CadastroInventariantes>(*m_chave).Salvar();
            fachada.Registro<CadastroContribuintes>(*m_chave).Salvar();
        });
    ExecutarESalvar([&] { Fabrica::LerConjugeExercicioAnterior(*ObterRegistros("29"), contribuinte); },
                    [&] { fachada.Registro<CadastroContribuintes>(*m_chave).Salvar(); });
    LerLista<RegistroBensAnteriorTXT>();
    LerLista<RegistroDividasAnteriorTXT>();
    if (m_chave->GetCompleta())
        LerLista<RegistroDependentesAnteriorCompletaTXT>();
    else
        LerLista<RegistroDependentesAnteriorTXT>();
    ImportarAtividadeRuralExercicioAnterior();
}

// Brasil, then Exterior: the properties, the assets, the debts and the herds' opening stock; last
// year's results and revenue are last year's alone.
void RepositorioDeclaracaoCentralTXT::ImportarAtividadeRuralExercicioAnterior()
{
    for (const bool exterior : {false, true}) {
        LerLista<RegistroIdentificacaoARAnteriorTXT>(exterior);
        CopiarRebanhos<RegistroRebanhoARAnteriorTXT>(exterior);
    }
    LerBensEDividasAR<RegistroBensARAnteriorTXT, RegistroDividasARAnteriorTXT>();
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
