#include "textformat/RepositorioDeclaracaoCentralTXT.h"

#include "facade/FabricaZirk.h"
#include "model/common/Excecoes.h"
#include "model/common/Texto.h"
#include "model/declaration/DeclaracaoCompleta.h"
#include "model/declaration/DeclaracaoSimplificada.h"
#include "textformat/FabricaDeclaracaoCentralTXT.h"
#include "textformat/LayoutsZirk.h"

#include <filesystem>

namespace zirk {

namespace {

using Fabrica = FabricaDeclaracaoCentralTXT;

const std::string CodigoCabecalho(LayoutsZirk::CodigoCabecalho);
const std::string CodigoRecibo = "RC";
const std::string ExtensaoSemControle = ".F2B";
const std::string SemReciboAnterior = "-";

// Runs the step and then `salvar`, also when the step fails, so that what was taken in before the
// failure stays stored. The step's own error is the one the caller hears of: a save that fails on
// the way out of a failure is not reported over it.
template<class Passo, class Salvar> void ExecutarESalvar(Passo &&passo, Salvar &&salvar)
{
    try {
        passo();
    } catch (...) {
        try {
            salvar();
        } catch (...) {
        }
        throw;
    }
    salvar();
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

IFachadaZirk &RepositorioDeclaracaoCentralTXT::Fachada()
{
    if (!m_fachada)
        m_fachada = FabricaZirk::ObterFachada();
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

void RepositorioDeclaracaoCentralTXT::MontarRegistros(Declaracao &declaracao)
{
    // A new document rather than a cleared one: the trailer's counters belong to one writing, and a
    // second assembly by the same repository must not count the first one's lines again.
    m_documento = std::make_unique<DocumentoAjusteTXT>(m_tipo, m_nomeArquivo, m_progresso);
    Adicionar(Fabrica::GerarHeader(declaracao));
    Adicionar(Fabrica::GerarRegistroContribuinte(declaracao));
    AdicionarRegistrosDoModelo(declaracao);
    Adicionar(Fabrica::GerarRegistroConjuge(declaracao));
    Adicionar(Fabrica::GerarRegistroInventariante(declaracao));
    // Still to come, each at its place in the file's order with its own writer: the complete
    // model's "21" to "26" after its totals and the simplified model's "25" after its own (only when
    // the file is not written for delivery, which GravarParaEntrega will then have to say); the assets
    // "27" and debts "28" before the spouse; then "31" to "36", the variable-income "40" to "43", the
    // rural "50" to "56", the capital-gain and the foreign-currency records.
    m_documento->AdicionarTrailer(declaracao.GetCPF());
    // The document now holds the declaration's own lines: reading the file over them would only
    // append an older version.
    m_aberto = true;
}

void RepositorioDeclaracaoCentralTXT::Adicionar(std::unique_ptr<ListaRegistros> registros)
{
    m_documento->AdicionarRegistros(*registros);
}

void RepositorioDeclaracaoCentralTXT::AdicionarRegistrosDoModelo(Declaracao &declaracao)
{
    // The key says which model the file is written for; the store gives each model its own class.
    if (declaracao.GetCompleta()) {
        auto &completa = dynamic_cast<DeclaracaoCompleta &>(declaracao);
        Adicionar(Fabrica::GerarRegistroComplementoCompleta(completa));
        Adicionar(Fabrica::GerarRegistroTotaisCompleta(completa));
    } else {
        auto &simplificada = dynamic_cast<DeclaracaoSimplificada &>(declaracao);
        Adicionar(Fabrica::GerarRegistroImpostoPagoSimplificada(simplificada));
        Adicionar(Fabrica::GerarRegistroTotaisSimplificada(simplificada));
    }
}

void RepositorioDeclaracaoCentralTXT::GravarParaEntrega(const IdDeclaracao &id)
{
    Declaracao *declaracao = Fachada().RecuperarDeclaracao(id);
    // The header records the declaration as delivered; until the file is whole on disk that is only
    // a wish, and a failure must not leave it for the next save of the declaration to store.
    const bool geradaAntes = declaracao->GetGerada();
    declaracao->SetGerada(true);
    bool salva = false;
    try {
        MontarRegistros(*declaracao);
        m_documento->Normalizar();
        std::string hash = "0";
        m_documento->CalcularHash(hash);
        m_documento->GravarNumeroRecibo(" ");
        m_documento->GravarHash(hash);
        m_documento->AdicionarResumoRecibo(*Fabrica::GerarRegistrosRecibo(*declaracao), hash);
        // The declaration is saved as delivered while the new file waits, whole, beside the old one:
        // a failed save leaves the old file, and a file that then fails to take its place leaves the
        // declaration saved as it was before.
        m_documento->Gravar([&] {
            Fachada().SalvarDeclaracao(id);
            salva = true;
        });
    } catch (...) {
        declaracao->SetGerada(geradaAntes);
        if (salva)
            SalvarEstadoAnterior(id);
        throw;
    }
}

void RepositorioDeclaracaoCentralTXT::SalvarEstadoAnterior(const IdDeclaracao &id) noexcept
{
    try {
        Fachada().SalvarDeclaracao(id);
    } catch (...) {
        // the failure of the delivery file is the one the user is told
    }
}

void RepositorioDeclaracaoCentralTXT::GravarComoCopia(Declaracao &declaracao)
{
    MontarRegistros(declaracao);
    m_documento->NormalizarMantendoAcentos();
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
    ExecutarESalvar([&] { LerRegistrosDaDeclaracao(id, *resultado); },
                    [&] { Fachada().SalvarDeclaracao(*m_chave); });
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
            Fabrica::LerDadosDeclaracao(*declarante, resultado);
            Fabrica::LerInformacoesBancarias(*declarante, resultado);
            Fabrica::LerConjuge(*ObterRegistros("29"), contribuinte);
        },
        [&] { fachada.SalvarContribuinte(*m_chave); });
    // Still to come with their readers: the lists of assets, debts, profits and dividends, electoral
    // donations and the dependants' incomes from legal entities.
    Inventariante &inventariante = *fachada.RecuperarInventariante(id);
    ExecutarESalvar([&] { Fabrica::LerInventariante(*ObterRegistros("30"), inventariante); },
                    [&] { fachada.SalvarInventariante(id); });
    LerRegistrosDoModelo(resultado);
    // Still to come: the variable-income, rural, capital-gain and foreign-currency records.
}

void RepositorioDeclaracaoCentralTXT::LerRegistrosDoModelo(Declaracao &resultado)
{
    // Still to come in both models: the incomes, the dependants and, in the complete one, the monthly
    // incomes, the exempt and exclusive incomes, the alimony beneficiaries and the payments.
    // The file's key names the model; a declaration of the other model has no place for its totals.
    if (m_chave->GetCompleta()) {
        if (auto *completa = dynamic_cast<DeclaracaoCompleta *>(&resultado))
            Fabrica::LerComplementoCompleta(*ObterRegistros("19"), *completa);
        return;
    }
    if (auto *simplificada = dynamic_cast<DeclaracaoSimplificada *>(&resultado))
        Fabrica::LerImpostoPagoSimplificada(*ObterRegistros("17"), *simplificada);
    Fachada().SalvarRendImpostoPago(*m_chave);
}

void RepositorioDeclaracaoCentralTXT::ImportarExercicioAnterior(IdDeclaracao &id)
{
    // Only the same taxpayer's file gives a declaration its data.
    m_documento->VerificarHeaderExercicioAnterior(id, VerificarControleHeader());
    IFachadaZirk &fachada = Fachada();
    Declaracao &declaracao = *fachada.RecuperarDeclaracao(id);
    m_chave = std::make_shared<IdDeclaracao>(declaracao.GetIdDeclaracao());
    ExecutarESalvar([&] { ImportarRegistrosExercicioAnterior(id, declaracao); },
                    [&] { fachada.SalvarDeclaracao(*m_chave); });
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
        [&] { fachada.SalvarDeclaracao(*m_chave); });
    // Whether the new declaration rectifies another is this year's question.
    declaracao.SetRetificadora(Declaracao::SemResposta);
    ExecutarESalvar(
        [&] {
            Fabrica::LerContribuinteExercicioAnterior(*ObterRegistros("16"), contribuinte);
            Fabrica::LerInventarianteExercicioAnterior(*ObterRegistros("30"), inventariante);
        },
        [&] {
            fachada.SalvarInventariante(*m_chave);
            fachada.SalvarContribuinte(*m_chave);
        });
    ExecutarESalvar([&] { Fabrica::LerConjugeExercicioAnterior(*ObterRegistros("29"), contribuinte); },
                    [&] { fachada.SalvarContribuinte(*m_chave); });
    // Still to come with their readers: the assets, the debts, the dependants and the rural
    // properties, assets, debts and herds.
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

void RepositorioDeclaracaoCentralTXT::GravarCopiaTransmitida()
{
    // A copy of a file never read would be an empty file in place of the transmitted declaration.
    Abrir();
    m_documento->GravarCopiaTransmitida();
}

} // namespace zirk
