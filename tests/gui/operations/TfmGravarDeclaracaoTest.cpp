#include "gui/operations/TfmGravarDeclaracao.h"

#include "AmbienteJanela.h"
#include "Teclado.h"
#include "gui/common/EscolhaPasta.h"
#include "gui/operations/TMsgPendencia.h"
#include "gui/operations/TfrConfirmacaoConversao.h"
#include "gui/operations/TfrImpostoPagar.h"
#include "gui/operations/TfrImpostoRestituir.h"
#include "operations/DeclaracaoParaEntrega.h"
#include "operations/delivery/GeradorTXT.h"
#include "textformat/declaration/RepositorioDeclaracaoCentralTXT.h"

#include "model/declaration/Contribuinte.h"
#include "model/declaration/Declaracao.h"
#include "model/declaration/RendPJ.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

namespace zirk::teste {
namespace {

namespace fs = std::filesystem;
const std::string Cpf = "12345678909";
const std::string NomeEntrega = Cpf + "-ZIRK-2007-2006-ORIGI.DEC";

// The program's facade is the test's, as the pending-issue check reaches it.
class TfmGravarDeclaracaoTest : public AmbienteJanela
{
protected:
    TfmGravarDeclaracaoTest()
        : gravadas(GeradorTXT::PastaDasGravadas(configuracao))
    {
        fs::create_directories(gravadas);
    }

    std::unique_ptr<TfmGravarDeclaracao> Dialogo()
    {
        const EscolhaPasta escolha(
            [this](QWidget *, const std::string &, const std::string &, const std::string &textoOK) {
                // The folder the delivery is written into.
                EXPECT_EQ(textoOK, EscolhaPasta::Salvar);
                return pastaEscolhida;
            });
        auto dialogo = std::make_unique<TfmGravarDeclaracao>(fachada, configuracao, mensagens, pendencias,
                                                             nullptr, nullptr, nullptr, escolha);
        return dialogo;
    }
    static void Escolher(TfmGravarDeclaracao &dialogo, const char *unidade)
    {
        dialogo.Unidade(unidade)->click();
    }
    static void Selecionar(TfmGravarDeclaracao &dialogo)
    {
        dialogo.Lista()->ListView()->topLevelItem(0)->setSelected(true);
    }
    // A field of the declarant's record in the delivery file.
    std::string NoArquivo(const std::string &campo) const
    {
        RepositorioDeclaracaoCentralTXT lido(DocumentoTXT::TipoDeclaracao, gravadas + NomeEntrega, {},
                                             fachada);
        lido.Abrir();
        return (*lido.ObterRegistros("16"))[0]->ObterCampo(campo).GetConteudo();
    }
    // The declaration as another run of the program reads it from the store.
    InformacoesBancarias BancoGuardado() const
    {
        auto outro = OutroPrograma();
        return outro->Cadastro<CadastroDeclaracoes>()
            .RecuperarDeclaracao(*outro->Cadastro<CadastroDeclaracoes>().RecuperarIdDeclaracao(Cpf))
            ->GetInformacoesBancarias();
    }
    int QuotasGuardadas() const
    {
        auto outro = OutroPrograma();
        return outro->Cadastro<CadastroDeclaracoes>()
            .RecuperarDeclaracao(*outro->Cadastro<CadastroDeclaracoes>().RecuperarIdDeclaracao(Cpf))
            ->GetNumeroQuotas();
    }
    // Selects the only declaration for GRAVADAS and writes it; the answers come before.
    void GravarMantendoCompleta()
    {
        fachada->Cadastro<CadastroDeclaracoes>().LimparReferenciasRepositorio();
        mensagens->pedidos.clear();
        emUso = Dialogo();
        Escolher(*emUso, TfmGravarDeclaracao::UnidadeGravadas);
        Selecionar(*emUso);
        emUso->bGravarClick();
    }
    // A declaration of 30,000.00 with 5,000.00 withheld: tax to refund. The banks of the table are
    // two.
    IdDeclaracao GuardarRestituicao(bool exterior)
    {
        tabelas->SetBancos({{"001", "BANCO DO BRASIL S.A."}, {"237", "BANCO BRADESCO S.A."}});
        IdDeclaracao id = GuardarParaEntrega(*fachada, Cpf, 30000, 5000);
        if (exterior) {
            Endereco &endereco = fachada->Registro<CadastroContribuintes>(id).Recuperar()->GetEndereco();
            endereco.SetTipoEndereco(Endereco::NoExterior);
            endereco.SetCodigoExterior("002");
            endereco.SetCidade("LISBOA");
            endereco.SetCodigoPais("5");
            fachada->Registro<CadastroContribuintes>(id).Salvar();
        }
        InformacoesBancarias &banco
            = fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id)->GetInformacoesBancarias();
        banco.SetContaCorrente("98765");
        banco.SetDVContaCorrente("4");
        fachada->Cadastro<CadastroDeclaracoes>().SalvarDeclaracao(id);
        return id;
    }

    IdDeclaracao Escrita(const std::string &arquivo) const
    {
        RepositorioDeclaracaoCentralTXT lido(DocumentoTXT::TipoDeclaracao, arquivo, {}, fachada);
        lido.ValidarArquivo();
        return *lido.LerIdDeclaracao();
    }

    std::string gravadas;
    // What the folder chooser of the dialogs answers.
    std::optional<std::string> pastaEscolhida;
    std::unique_ptr<TfmGravarDeclaracao> emUso;
};

// A complete declaration whose simplified result is better is offered the conversion, with both
// results side by side; the file written is of the model the answer leaves.
TEST_F(TfmGravarDeclaracaoTest, PropostaDeConversaoDecideOModeloDoArquivo)
{
    for (const bool aceita : {false, true}) {
        IdDeclaracao id = GuardarParaEntrega(*fachada, Cpf);
        fachada->Cadastro<CadastroDeclaracoes>().LimparReferenciasRepositorio();
        mensagens->pedidos.clear();
        auto dialogo = Dialogo();
        Escolher(*dialogo, TfmGravarDeclaracao::UnidadeGravadas);
        Selecionar(*dialogo);
        ASSERT_TRUE(dialogo->bGravar()->isEnabled());
        respostas.Quando<TfrConfirmacaoConversao>([aceita](TfrConfirmacaoConversao &confirmacao) {
            EXPECT_EQ(confirmacao.bvRestituirSimp()->text().toStdString(), "0,00");
            EXPECT_EQ(confirmacao.bvPagarSimp()->text().toStdString(), "2.435,29");
            EXPECT_EQ(confirmacao.bvRestituirCompleta()->text().toStdString(), "0,00");
            EXPECT_EQ(confirmacao.bvPagarCompleta()->text().toStdString(), "5.506,27");
            (aceita ? confirmacao.bGravar() : confirmacao.bCancelar())->click();
        });
        respostas.Quando<TfrImpostoPagar>([](TfrImpostoPagar &quotas) { quotas.bOK()->click(); });
        dialogo->bGravarClick();
        const std::string arquivo = gravadas + NomeEntrega;
        ASSERT_TRUE(fs::exists(arquivo)) << aceita;
        EXPECT_EQ(Escrita(arquivo).GetCompleta(), !aceita);
        EXPECT_TRUE(Escrita(arquivo).GetGerada());
        const std::vector<std::string> textos = Mensagens();
        EXPECT_EQ(textos.back(), TMsgErro::FmtMsgErr(TfmGravarDeclaracao::ConcluidaSemTransmissor));
        EXPECT_NE(std::find(textos.begin(), textos.end(),
                            TMsgErro::FmtMsgErr(TfmGravarDeclaracao::GravaraNaPasta, {gravadas})),
                  textos.end());
        EXPECT_EQ(OutroPrograma()->Cadastro<CadastroDeclaracoes>().RecuperarIdDeclaracao(Cpf)->GetCompleta(),
                  !aceita);
        fs::remove(arquivo);
        fachada->Cadastro<CadastroDeclaracoes>().ExcluirDeclaracao(id);
    }
}

// A folder that cannot be written gives its message and nothing is left in it; a chooser cancelled
// leaves no unit, and the write asks for one.
TEST_F(TfmGravarDeclaracaoTest, DestinoQueNaoSeGravaNaoRecebeNada)
{
    GuardarParaEntrega(*fachada, Cpf, 10000, 0);
    fachada->Cadastro<CadastroDeclaracoes>().LimparReferenciasRepositorio();
    auto dialogo = Dialogo();
    Selecionar(*dialogo);
    {
        pastaEscolhida = std::nullopt;
        Escolher(*dialogo, TfmGravarDeclaracao::UnidadePasta);
    }
    EXPECT_FALSE(dialogo->PastaDestino());
    dialogo->bGravarClick();
    EXPECT_EQ(Mensagens(), std::vector<std::string> {TMsgErro::FmtMsgErr(TfmGravarDeclaracao::SemUnidade)});

    const std::string ausente = ambiente.Pasta().Texto() + "ausente";
    {
        pastaEscolhida = ausente;
        Escolher(*dialogo, TfmGravarDeclaracao::UnidadePasta);
    }
    mensagens->pedidos.clear();
    dialogo->bGravarClick();
    EXPECT_EQ(Mensagens().back(),
              TMsgErro::FmtMsgErr("%s", {"Pasta de gravação não encontrada: " + ausente + "/."}));
    EXPECT_FALSE(fs::exists(ausente));
    EXPECT_FALSE(OutroPrograma()->Cadastro<CadastroDeclaracoes>().RecuperarIdDeclaracao(Cpf)->GetGerada());
}

// A declaration written and delivered to the chosen folder says so on selection instead of failing
// silently; a first declaration cannot be written there again, a rectifying one after a "Sim".
TEST_F(TfmGravarDeclaracaoTest, DeclaracaoJaEntregueDizAoSerSelecionada)
{
    IdDeclaracao id = GuardarParaEntrega(*fachada, Cpf, 10000, 0);
    const std::string arquivo
        = GeradorTXT(fachada, configuracao, mensagens).GravarArquivoEntrega(id, gravadas);
    // The receipt is the file's own: signed over its hash with the key of the program's folder.
    const std::string pastaChave = configuracao.GetDirAplicacao();
    std::ofstream(pastaChave + "PLIXOR32.INI") << "[Assinatura]\r\nChave=chave de teste\r\n";
    EscreverRecibo(gravadas + Cpf + "-ZIRK-2007-2006-ORIGI.REC", Cpf,
                   RepositorioDeclaracaoCentralTXT(DocumentoTXT::TipoDeclaracao, arquivo).ObterHash(),
                   pastaChave);
    fachada->Cadastro<CadastroDeclaracoes>().LimparReferenciasRepositorio();
    mensagens->pedidos.clear();
    auto dialogo = Dialogo();
    Escolher(*dialogo, TfmGravarDeclaracao::UnidadeGravadas);
    Selecionar(*dialogo);
    EXPECT_EQ(Mensagens(),
              std::vector<std::string> {TMsgErro::FmtMsgErr(TfmGravarDeclaracao::EntregueOriginal)});
    EXPECT_FALSE(dialogo->bGravar()->isEnabled());

    // A folder gone before the declaration and the unit are both chosen is reported at once (the only
    // declaration comes selected, so the unit completes the choice).
    auto outro = Dialogo();
    const std::string ausente = ambiente.Pasta().Texto() + "ausente";
    mensagens->pedidos.clear();
    {
        pastaEscolhida = ausente;
        Escolher(*outro, TfmGravarDeclaracao::UnidadePasta);
    }
    Selecionar(*outro);
    EXPECT_EQ(Mensagens(),
              std::vector<std::string> {
                  TMsgErro::FmtMsgErr("%s", {"Pasta de gravação não encontrada: " + ausente + "/."})});
    EXPECT_TRUE(outro->bGravar()->isEnabled());
}

// A first declaration transmitted is never written for delivery again, whatever the way to "&Gravar":
// the dialog that has just written and transmitted it, or another dialog with a folder where no receipt
// lies (its key keeps the receipt's number). Each way tells why and writes nothing.
TEST_F(TfmGravarDeclaracaoTest, OriginalTransmitidaNaoSeGravaDeNovoPorCaminhoNenhum)
{
    GuardarParaEntrega(*fachada, Cpf, 10000, 0);
    fachada->Cadastro<CadastroDeclaracoes>().LimparReferenciasRepositorio();
    const std::string pastaChave = configuracao.GetDirAplicacao();
    std::ofstream(pastaChave + "PLIXOR32.INI") << "[Assinatura]\r\nChave=chave de teste\r\n";
    int transmissoes = 0;
    // The transmission leaves the file's own receipt beside it and keeps its number with the key.
    auto dialogo = Dialogo();
    dialogo->SetOfertaTransmissao(
        [&](const IdDeclaracao &escrita, const std::string &, const std::string &arquivo) {
            ++transmissoes;
            const std::string hash
                = RepositorioDeclaracaoCentralTXT(DocumentoTXT::TipoDeclaracao, arquivo).ObterHash();
            EscreverRecibo(gravadas + Cpf + "-ZIRK-2007-2006-ORIGI.REC", Cpf, hash, pastaChave);
            IdDeclaracao &guardada
                = fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(escrita)->GetIdDeclaracao();
            guardada.SetRecibo(hash);
            fachada->Cadastro<CadastroDeclaracoes>().SalvarDeclaracao(guardada);
        });
    Escolher(*dialogo, TfmGravarDeclaracao::UnidadeGravadas);
    Selecionar(*dialogo);
    dialogo->bGravar()->click();
    ASSERT_EQ(transmissoes, 1) << ::testing::PrintToString(Mensagens());

    mensagens->pedidos.clear();
    mensagens->respostas = {ResultadoModal::Sim, ResultadoModal::Sim, ResultadoModal::Sim};
    dialogo->bGravar()->click();
    EXPECT_EQ(transmissoes, 1);
    EXPECT_EQ(Mensagens(),
              std::vector<std::string> {TMsgErro::FmtMsgErr(TfmGravarDeclaracao::EntregueOriginal)});
    EXPECT_FALSE(dialogo->bGravar()->isEnabled());
    dialogo.reset();
    fachada->Cadastro<CadastroDeclaracoes>().LimparReferenciasRepositorio();

    const std::string outra = ambiente.Pasta().Texto() + "outra";
    fs::create_directories(outra);
    pastaEscolhida = outra;
    mensagens->pedidos.clear();
    mensagens->respostas = {ResultadoModal::Sim, ResultadoModal::Sim, ResultadoModal::Sim};
    auto outro = Dialogo();
    Escolher(*outro, TfmGravarDeclaracao::UnidadePasta);
    outro->bGravar()->click();
    EXPECT_EQ(transmissoes, 1);
    EXPECT_FALSE(fs::exists(outra + "/" + NomeEntrega));
    EXPECT_EQ(Mensagens(),
              std::vector<std::string> {TMsgErro::FmtMsgErr(TfmGravarDeclaracao::EntregueOriginal)});
}

// Blocking errors stop the write after their question; warnings only let the user cancel, correct
// (the dialog closes with the pending-issue window open) or write.
TEST_F(TfmGravarDeclaracaoTest, PendenciasDecidemAGravacao)
{
    IdDeclaracao id = GuardarParaEntrega(*fachada, Cpf, 10000, 0);
    fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id)->SetMudancaEndereco(
        Declaracao::SemResposta);
    fachada->Cadastro<CadastroDeclaracoes>().SalvarDeclaracao(id);
    fachada->Cadastro<CadastroDeclaracoes>().LimparReferenciasRepositorio();
    const std::string arquivo = gravadas + NomeEntrega;
    {
        auto dialogo = Dialogo();
        Escolher(*dialogo, TfmGravarDeclaracao::UnidadeGravadas);
        Selecionar(*dialogo);
        mensagens->respostas = {ResultadoModal::Nao};
        dialogo->bGravarClick();
        EXPECT_EQ(Mensagens().back(), TMsgErro::FmtMsgErr(TfmGravarDeclaracao::ErrosImpeditivos));
        EXPECT_FALSE(fs::exists(arquivo));
    }
    fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id)->SetMudancaEndereco(0);
    fachada->Lista<CadastroRendPJ>(id, false).Recuperar()->GetItem(0)->SetNomeFontePagadora("");
    fachada->Lista<CadastroRendPJ>(id, false).Salvar();
    fachada->Cadastro<CadastroDeclaracoes>().SalvarDeclaracao(id);
    fachada->Cadastro<CadastroDeclaracoes>().LimparReferenciasRepositorio();
    for (const bool gravar : {false, true}) {
        auto dialogo = Dialogo();
        Escolher(*dialogo, TfmGravarDeclaracao::UnidadeGravadas);
        Selecionar(*dialogo);
        respostas.Quando<TMsgPendencia>([gravar](TMsgPendencia &pergunta) {
            EXPECT_TRUE(pergunta.bGravar()->isDefault());
            (gravar ? pergunta.bGravar() : pergunta.bCancelar())->click();
        });
        dialogo->bGravarClick();
        EXPECT_EQ(fs::exists(arquivo), gravar);
    }
}

void MantemCompleta(RespostasModais &respostas)
{
    respostas.Quando<TfrConfirmacaoConversao>(
        [](TfrConfirmacaoConversao &confirmacao) { confirmacao.bCancelar()->click(); });
}

// A balance to pay has its quotas confirmed in the quota sheet of the summaries; the number chosen is
// stored and written. A single quota withdraws an automatic debit, which starts from the second.
TEST_F(TfmGravarDeclaracaoTest, QuotasConfirmadasChegamAoArquivo)
{
    struct Caso
    {
        int guardadas;
        bool debito;
        int escolhidas;
    };
    for (const Caso caso : {Caso {1, false, 3}, Caso {3, true, 1}}) {
        IdDeclaracao id = GuardarParaEntrega(*fachada, Cpf);
        zirk::Declaracao *declaracao = fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id);
        declaracao->SetNumeroQuotas(caso.guardadas);
        InformacoesBancarias &banco = declaracao->GetInformacoesBancarias();
        if (caso.debito) {
            banco.SetDebitoAutomatico(true);
            banco.SetCodigoBanco("237");
            banco.SetCodigoAgencia("1234");
            banco.SetContaCorrente("55555");
        }
        fachada->Cadastro<CadastroDeclaracoes>().SalvarDeclaracao(id);
        MantemCompleta(respostas);
        respostas.Quando<TfrImpostoPagar>([&caso](TfrImpostoPagar &janela) {
            EXPECT_EQ(janela.windowTitle().toStdString(), TfrImpostoPagar::Caption);
            EXPECT_EQ(janela.findChild<QLabel *>("lTexto")->text().toStdString(), TfrImpostoPagar::Texto);
            EXPECT_EQ(janela.parcelamento->parentWidget()->objectName().toStdString(), "pPagamentoImp");
            EXPECT_EQ(janela.parcelamento->blImpostoPagar->Texto().toStdString(), "5.506,27");
            EXPECT_EQ(janela.parcelamento->eQuotas->value(), caso.guardadas);
            janela.parcelamento->eQuotas->setValue(caso.escolhidas);
            janela.bOK()->click();
        });
        GravarMantendoCompleta();
        EXPECT_EQ(respostas.Restantes(), 0u);
        ASSERT_TRUE(fs::exists(gravadas + NomeEntrega)) << caso.escolhidas;
        EXPECT_EQ(QuotasGuardadas(), caso.escolhidas);
        EXPECT_EQ(std::stoi(NoArquivo("NR_QUOTAS")), caso.escolhidas);
        EXPECT_FALSE(BancoGuardado().GetDebitoAutomatico());
        EXPECT_EQ(NoArquivo("IN_DEB_AUTO"), "N");
        fs::remove(gravadas + NomeEntrega);
        fachada->Cadastro<CadastroDeclaracoes>().ExcluirDeclaracao(id);
    }
}

// A declarant living abroad is told where the refund goes, without a window: bank 001, branch 0686-6
// are stored and written, the account stays as it was.
TEST_F(TfmGravarDeclaracaoTest, RestituicaoNoExteriorVaiParaAAgenciaDeNovaYork)
{
    GuardarRestituicao(true);
    MantemCompleta(respostas);
    GravarMantendoCompleta();
    EXPECT_EQ(Mensagens().front(), TMsgErro::FmtMsgErr(TfrImpostoRestituir::AvisoExterior));
    const InformacoesBancarias banco = BancoGuardado();
    EXPECT_EQ(banco.GetCodigoBanco(), "001");
    EXPECT_EQ(banco.GetCodigoAgencia(), "0686");
    EXPECT_EQ(banco.GetDVAgencia(), "6");
    EXPECT_EQ(banco.GetContaCorrente(), "98765");
    EXPECT_EQ(banco.GetDVContaCorrente(), "4");
    ASSERT_TRUE(fs::exists(gravadas + NomeEntrega));
    EXPECT_EQ(NoArquivo("NR_BANCO"), "001");
    EXPECT_EQ(NoArquivo("NR_AGENCIA"), "0686");
}

// The write's windows typed by keys pressed on the X server.
class TfmGravarDeclaracaoTeclado : public TfmGravarDeclaracaoTest
{
};

// A refund in Brazil asks for its bank account: "&OK" only while the bank is one of the table's;
// confirmed, the account is stored and written; cancelled, or with a bank not in the table, nothing is
// written and the account stored stays as it was. The code left empty is told under "Atenção", and a
// whole code not in the table as its last digit is typed.
TEST_F(TfmGravarDeclaracaoTeclado, RestituicaoNoBrasilPedeAContaBancaria)
{
    enum Fim { Confirma, Cancela, BancoInvalido };
    for (const Fim fim : {Cancela, BancoInvalido, Confirma}) {
        IdDeclaracao id = GuardarRestituicao(false);
        MantemCompleta(respostas);
        respostas.Quando<TfrImpostoRestituir>([this, fim, id](TfrImpostoRestituir &janela) {
            EXPECT_EQ(janela.windowTitle().toStdString(), TfrImpostoRestituir::Caption);
            EXPECT_FALSE(janela.bOK()->isEnabled());
            DadosBancarios &bancos = *janela.bancos;
            EXPECT_EQ(bancos.eConta->text().toStdString(), "98765");
            bancos.eAgencia->setText("1234");
            bancos.eDVAgencia->setText("5");
            bancos.eConta->setFocus();
            bancos.eConta->setText("112233");
            bancos.gbBancos->setFocus();
            // The account left is already in the declaration in memory.
            EXPECT_EQ(fachada->Cadastro<CadastroDeclaracoes>()
                          .RecuperarDeclaracao(id)
                          ->GetInformacoesBancarias()
                          .GetContaCorrente(),
                      "112233");
            teclado::Digitar(fim == BancoInvalido ? "999" : "237");
            EXPECT_EQ(janela.bOK()->isEnabled(), fim != BancoInvalido);
            EXPECT_EQ(janela.bvlNomeBanco->Texto().toStdString(),
                      fim == BancoInvalido ? "" : "BANCO BRADESCO S.A.");
            (fim == Confirma ? janela.bOK() : janela.bCancelar())->click();
        });
        GravarMantendoCompleta();
        EXPECT_EQ(respostas.Restantes(), 0u);
        const InformacoesBancarias banco = BancoGuardado();
        if (fim == Confirma) {
            ASSERT_TRUE(fs::exists(gravadas + NomeEntrega));
            EXPECT_EQ(banco.GetCodigoBanco(), "237");
            EXPECT_EQ(banco.GetCodigoAgencia(), "1234");
            EXPECT_EQ(banco.GetDVAgencia(), "5");
            EXPECT_EQ(banco.GetContaCorrente(), "112233");
            EXPECT_EQ(NoArquivo("NR_BANCO"), "237");
            EXPECT_EQ(Mensagens().back(), TMsgErro::FmtMsgErr(TfmGravarDeclaracao::ConcluidaSemTransmissor));
        } else {
            EXPECT_FALSE(fs::exists(gravadas + NomeEntrega)) << fim;
            EXPECT_EQ(banco.GetCodigoBanco(), "") << fim;
            EXPECT_EQ(banco.GetContaCorrente(), "98765") << fim;
            std::vector<std::string> avisos {TMsgErro::FmtMsgErr(TfrImpostoRestituir::BancoVazio)};
            if (fim == BancoInvalido)
                avisos.push_back(TMsgErro::FmtMsgErr(TfrImpostoRestituir::BancoInvalido));
            ASSERT_EQ(Mensagens(), avisos) << fim;
            EXPECT_EQ(mensagens->pedidos.front().titulo, "Atenção");
            EXPECT_EQ(mensagens->pedidos.back().tipo, TipoMensagem::Aviso);
            // What the window showed is not kept for the next write of this dialog either.
            EXPECT_EQ(fachada->Cadastro<CadastroDeclaracoes>()
                          .RecuperarDeclaracao(id)
                          ->GetInformacoesBancarias()
                          .GetContaCorrente(),
                      "98765");
            fachada->Cadastro<CadastroDeclaracoes>().ExcluirDeclaracao(id);
        }
    }
}

// Escape in the quota window gives the declaration back the number the window opened with, though each
// number typed was taken as it was typed; nothing is stored.
TEST_F(TfmGravarDeclaracaoTeclado, EscNasQuotasDevolveONumeroDaAbertura)
{
    const IdDeclaracao id = GuardarParaEntrega(*fachada, Cpf);
    zirk::Declaracao *declaracao = fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id);
    declaracao->SetNumeroQuotas(3);
    fachada->Cadastro<CadastroDeclaracoes>().SalvarDeclaracao(id);
    int tomadas = 0;
    respostas.Quando<TfrImpostoPagar>([&](TfrImpostoPagar &janela) {
        janela.parcelamento->eQuotas->setValue(5);
        tomadas = declaracao->GetNumeroQuotas();
        teclado::Esc();
    });
    EXPECT_FALSE(TfrImpostoPagar::ConfirmarQuotas(*fachada, id, mensagens, nullptr));
    EXPECT_EQ(respostas.Restantes(), 0u);
    EXPECT_EQ(tomadas, 5) << "the number is taken as it is typed";
    EXPECT_EQ(declaracao->GetNumeroQuotas(), 3);
    EXPECT_EQ(QuotasGuardadas(), 3);
}

// In the refund window, its keys typed into its fields: a whole code no bank has is told as its third
// digit is typed, "&OK" refused and the code never stored, and the code typed at once replaces it; an
// account pasted that would be longer than its field is refused whole, the field keeping the account it
// held.
TEST_F(TfmGravarDeclaracaoTeclado, BancoRecusadoEContaLongaDemaisNaoSeGuardam)
{
    const IdDeclaracao id = GuardarRestituicao(false);
    zirk::Declaracao *declaracao = fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id);
    declaracao->GetInformacoesBancarias().SetCodigoBanco("237");
    declaracao->GetInformacoesBancarias().SetCodigoAgencia("1234");
    fachada->Cadastro<CadastroDeclaracoes>().SalvarDeclaracao(id);
    bool okComBancoRecusado = true;
    std::string bancoRecusado, contaDepoisDaColagem;
    respostas.Quando<TfrImpostoRestituir>([&](TfrImpostoRestituir &janela) {
        DadosBancarios &bancos = *janela.bancos;
        bancos.gbBancos->setFocus();
        teclado::Digitar("999");
        okComBancoRecusado = janela.bOK()->isEnabled();
        bancoRecusado = declaracao->GetInformacoesBancarias().GetCodigoBanco();
        teclado::Digitar("001");
        bancos.eConta->setFocus();
        QGuiApplication::clipboard()->setText("12345678901234");
        teclado::Pressionar(Qt::Key_V, Qt::ControlModifier);
        contaDepoisDaColagem = bancos.eConta->text().toStdString();
        janela.bOK()->click();
    });
    EXPECT_TRUE(TfrImpostoRestituir::ConfirmarDadosRestituicao(*fachada, id, mensagens, nullptr));
    EXPECT_EQ(respostas.Restantes(), 0u);
    EXPECT_FALSE(okComBancoRecusado);
    EXPECT_EQ(bancoRecusado, "237");
    EXPECT_EQ(contaDepoisDaColagem, "98765");
    EXPECT_EQ(Mensagens(),
              std::vector<std::string> {TMsgErro::FmtMsgErr(TfrImpostoRestituir::BancoInvalido)});
    const InformacoesBancarias banco = BancoGuardado();
    EXPECT_EQ(banco.GetCodigoBanco(), "001");
    EXPECT_EQ(banco.GetContaCorrente(), "98765");
}

TEST_F(TfmGravarDeclaracaoTest, ConfirmacaoDaConversaoLadoALado)
{
    TfrConfirmacaoConversao confirmacao({10, 0}, {0, 50});
    EXPECT_EQ(confirmacao.windowTitle().toStdString(), "Confirmação");
    EXPECT_EQ(confirmacao.bvRestituirSimp()->text().toStdString(), "10,00");
    EXPECT_EQ(confirmacao.bvPagarSimp()->text().toStdString(), "0,00");
    EXPECT_EQ(confirmacao.bvRestituirCompleta()->text().toStdString(), "0,00");
    EXPECT_EQ(confirmacao.bvPagarCompleta()->text().toStdString(), "50,00");
    EXPECT_EQ(confirmacao.bGravar()->text().toStdString(), "&Sim");
    EXPECT_TRUE(confirmacao.bGravar()->isDefault());
    EXPECT_EQ(confirmacao.bCancelar()->text().toStdString(), "&Não");
    respostas.Quando<TfrConfirmacaoConversao>([](TfrConfirmacaoConversao &dialogo) { dialogo.reject(); });
    EXPECT_FALSE(TfrConfirmacaoConversao::ConfirmarConversao({10, 0}, {0, 50}, nullptr));
    EXPECT_EQ(respostas.Restantes(), 0u);
}

// The complete model's balance at least the simplified one's: nothing shown, no conversion.
TEST_F(TfmGravarDeclaracaoTest, ConfirmacaoSemVantagemNaoAparece)
{
    using Figuras = TfrConfirmacaoConversao::Figuras;
    const std::pair<Figuras, Figuras> casos[] = {
        {{100, 0}, {100, 0}}, {{0, 50}, {0, 50}}, {{10, 0}, {20, 0}}, {{0, 30}, {0, 10}}, {{0, 5}, {1, 0}}};
    int mostrados = 0;
    respostas.Quando<TfrConfirmacaoConversao>([&](TfrConfirmacaoConversao &dialogo) {
        ++mostrados;
        dialogo.accept();
    });
    for (const auto &[simplificada, completa] : casos)
        EXPECT_FALSE(TfrConfirmacaoConversao::ConfirmarConversao(simplificada, completa, nullptr))
            << simplificada.restituir - simplificada.pagar << " " << completa.restituir - completa.pagar;
    EXPECT_EQ(mostrados, 0);
    EXPECT_TRUE(TfrConfirmacaoConversao::ConfirmarConversao({0.01, 0}, {0, 0}, nullptr));
    EXPECT_EQ(mostrados, 1);
}

// The window as shown on the screen: what the display holds where the window lies when there is one
// (under Xvfb), else the window drawn by itself (offscreen).
QImage Fotografar(QWidget &janela, const std::string &nome)
{
    MostrarAtiva(janela);
    // The window manager maps and frames the window, and the window paints itself, before it is taken.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&janela));
    QTest::qWait(200);
    QImage imagem;
    if (QScreen *tela = janela.screen(); tela && QGuiApplication::platformName() == "xcb")
        imagem = tela->grabWindow(janela.winId()).toImage();
    if (imagem.isNull())
        imagem = janela.grab().toImage();
    imagem.save(QString::fromStdString((fs::current_path() / nome).string()));
    return imagem;
}

// The two dialogs as a person sees them, kept as PNGs beside the tests.
TEST_F(TfmGravarDeclaracaoTest, DialogosDesenhados)
{
    GuardarParaEntrega(*fachada, Cpf);
    GuardarParaEntrega(*fachada, "11144477735");
    fachada->Cadastro<CadastroDeclaracoes>().LimparReferenciasRepositorio();
    auto dialogo = Dialogo();
    Escolher(*dialogo, TfmGravarDeclaracao::UnidadeGravadas);
    Selecionar(*dialogo);
    const QImage gravacao = Fotografar(*dialogo, "gravar_declaracao.png");
    EXPECT_GE(gravacao.width(), 600) << "the list's three columns fit";
    const QPoint botao = dialogo->bGravar()->mapTo(dialogo.get(), QPoint(0, 0));
    EXPECT_TRUE(QRect(QPoint(0, 0), gravacao.size()).contains(botao)) << "the buttons are inside the window";

    TfrConfirmacaoConversao confirmacao({0, 2435.29}, {0, 5506.27});
    const QImage comparacao = Fotografar(confirmacao, "confirmacao_conversao.png");
    const QLabel *valor = confirmacao.bvPagarCompleta();
    EXPECT_GE(valor->width(), valor->fontMetrics().horizontalAdvance(valor->text())) << "values shown whole";
    EXPECT_FALSE(comparacao.isNull());
}

// The quota window and the refund window as a person sees them, kept as PNGs beside the tests.
TEST_F(TfmGravarDeclaracaoTest, JanelasDoImpostoDesenhadas)
{
    IdDeclaracao pagar = GuardarParaEntrega(*fachada, Cpf);
    TfrImpostoPagar quotas(*fachada, pagar, mensagens);
    Fotografar(quotas, "imposto_pagar.png");
    const QLabel *texto = quotas.findChild<QLabel *>("lTexto");
    EXPECT_GE(texto->width(), texto->sizeHint().width()) << "the question shown whole";
    fachada->Cadastro<CadastroDeclaracoes>().ExcluirDeclaracao(pagar);

    IdDeclaracao restituir = GuardarRestituicao(false);
    InformacoesBancarias &banco
        = fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(restituir)->GetInformacoesBancarias();
    banco.SetCodigoBanco("237");
    banco.SetCodigoAgencia("1234");
    banco.SetDVAgencia("5");
    TfrImpostoRestituir bancos(*fachada, restituir, mensagens);
    EXPECT_TRUE(bancos.bOK()->isEnabled()) << "the stored bank is one of the table's";
    EXPECT_EQ(bancos.bvlNomeBanco->Texto().toStdString(), "BANCO BRADESCO S.A.");
    const QImage imagem = Fotografar(bancos, "dados_restituicao.png");
    const QPoint botao = bancos.bOK()->mapTo(&bancos, QPoint(0, 0));
    EXPECT_TRUE(QRect(QPoint(0, 0), imagem.size()).contains(botao)) << "the buttons are inside the window";
}

} // namespace
} // namespace zirk::teste
