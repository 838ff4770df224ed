#include "gui/sheets/rural/TfmIdentificacaoAR.h"

#include "base/text/Texto.h"
#include "gui/common/AjudaZirk.h"
#include "gui/controls/TGUITools.h"
#include "gui/sheets/rural/TfrAvisoAberturaAR.h"
#include "model/rural/CadastroIdentificacaoAR.h"
#include "model/tables/CadastroTabelas.h"

#include <QVBoxLayout>

namespace zirk {

// The sheet's help topic.
constexpr int ContextoAjuda = 17501;

namespace {

DescricaoLista Textos()
{
    return {"Dados do imóvel de n° ",
            {"Primeiro imóvel", "Imóvel anterior", "Próximo imóvel", "Último imóvel", "Novo imóvel",
             "Excluir imóvel"},
            "Deseja excluir este Imovel?",
            "Código do imóvel",
            "  N° do Item:",
            "código do imóvel:"};
}

constexpr const char *CodigoInvalido = "Código da Atividade Rural inválido.";
constexpr const char *CondicaoInvalida = "Condição da Exploração inválida.";

using Campo = CampoFicha<IdentificacaoAR>;

// Leaving a field that activities 10, 11 and 12 require: the model's error is told in the sheet's
// words, and its warning waits for the check of pending issues.
Campo::Passo ExigidoPelaAtividade(std::function<void(const IdentificacaoAR &)> validar, const char *mensagem)
{
    return [validar, mensagem](IdentificacaoAR &imovel) {
        try {
            validar(imovel);
        } catch (const EAvisoZirk &) {
        } catch (const EErroZirk &) {
            throw EErroZirk(mensagem);
        }
        return false;
    };
}

QWidget *Coluna(const char *rotulo, QWidget *controle, QLabel *lRotulo = nullptr)
{
    auto *coluna = new QWidget;
    auto *layout = new QVBoxLayout(coluna);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lRotulo ? lRotulo : new QLabel(rotulo));
    layout->addWidget(controle);
    return coluna;
}

} // namespace

TfmIdentificacaoAR::TfmIdentificacaoAR(const ContextoFicha &contexto, QWidget *pai)
    : FichaListaAR(contexto, OperacoesAR<IdentificacaoAR>::Da<CadastroIdentificacaoAR>(),
                   IdentificacaoAR::Ficha, Textos(), pai)
{
    AjudaZirk::DefinirContexto(this, ContextoAjuda);
    meArea->SetDecimalPlaces(1);
    meArea->SetDisplayFormat(",0.0;");
    meArea->SetMaxLength(11);
    meParticipacao->SetMaxLength(6);
    LigarCampos();
    AtalhosNavegacao(
        {gbCodImovel, eNomeImovel, eLocalizacao, eNumeroDVN, meArea, meParticipacao, gbCondExploracao});
    SetPrimeiroControle(gbCodImovel);
    MontarTela();
    // The navigator comes right before the code, where Shift+Tab finds it; the fields' order is set
    // after it, so that the ordering still follows the last field.
    NavegadorNaOrdem(LugarDoNavegador::DepoisDaOrdem, gbCodImovel);
    // Tab out of the last field of a property lands on the ordering, and walks on to the next one.
    OrdemDosCampos(
        {gbCodImovel, eNomeImovel, eLocalizacao, eNumeroDVN, meArea, meParticipacao, gbCondExploracao},
        {rbNroitem()});
}

void TfmIdentificacaoAR::LigarCampos()
{
    using C = Campo;
    // A wrong activity code is told while typing by its description only, by its message on leaving.
    campos.Ligar(C::Codigo(
        gbCodImovel, bvlCodImovel, CampoCodigo, &IdentificacaoAR::GetCodigo, &IdentificacaoAR::SetCodigo,
        ComTabelas(static_cast<void (IdentificacaoAR::*)(const std::string &, const CadastroTabelas &) const>(
            &IdentificacaoAR::ValidarCodigo)),
        CodigoInvalido, 2, false));
    auto nome
        = C::Texto(eNomeImovel, CampoNome, &IdentificacaoAR::GetNomeImovel, &IdentificacaoAR::SetNomeImovel);
    nome.sair
        = ExigidoPelaAtividade([](const IdentificacaoAR &i) { i.ValidarNomeImovel(i.GetNomeImovel()); },
                               "Para códigos 10,11 ou 12, é obrigatória a informação do nome do imóvel.");
    campos.Ligar(std::move(nome));
    auto local = C::Texto(eLocalizacao, CampoLocalizacao, &IdentificacaoAR::GetLocalizacaoImovel,
                          &IdentificacaoAR::SetLocalizacaoImovel);
    local.sair = ExigidoPelaAtividade(
        [](const IdentificacaoAR &i) { i.ValidarLocalizacaoImovel(i.GetLocalizacaoImovel()); },
        "Para códigos 10,11 ou 12, é obrigatória a informação de localização do imóvel.");
    campos.Ligar(std::move(local));
    auto dvn = C::Mascarado(eNumeroDVN, CampoNumeroDVN, &IdentificacaoAR::GetNumeroDVN,
                            &IdentificacaoAR::SetNumeroDVN);
    // A number left empty waits for the check of pending issues; a wrong one is only a warning.
    dvn.sair = [this](IdentificacaoAR &imovel) {
        if (!imovel.GetNumeroDVN().empty())
            imovel.ValidarNumeroDVN(imovel.GetNumeroDVN());
        return false;
    };
    campos.Ligar(std::move(dvn));
    auto area = C::Moeda(meArea, CampoArea, &IdentificacaoAR::GetArea, &IdentificacaoAR::SetArea);
    area.sair
        = ExigidoPelaAtividade([](const IdentificacaoAR &i) { i.ValidarArea(i.GetArea()); },
                               "Para códigos 10,11 ou 12, é obrigatória a informação da área do imóvel.");
    campos.Ligar(std::move(area));
    auto participacao = C::Moeda(meParticipacao, CampoParticipacao, &IdentificacaoAR::GetParticipacao,
                                 &IdentificacaoAR::SetParticipacao);
    participacao.sair = [](IdentificacaoAR &imovel) {
        imovel.ValidarParticipacao(imovel.GetParticipacao());
        return false;
    };
    campos.Ligar(std::move(participacao));
    auto condicao
        = C::Codigo(gbCondExploracao, bvlCondExploracao, CampoCondicao,
                    &IdentificacaoAR::GetCondicaoExploracao, &IdentificacaoAR::SetCondicaoExploracao,
                    ComTabelas(&IdentificacaoAR::ValidarCondicaoNaTabela), CondicaoInvalida, 1);
    // The share the condition allows is told on leaving, and the condition stays as typed so that the
    // share can be corrected.
    condicao.sair = [this, sairCodigo = condicao.sair](IdentificacaoAR &imovel) {
        const bool mudou = sairCodigo(imovel);
        if (!imovel.GetCondicaoExploracao().empty()) {
            try {
                imovel.ValidarCondicaoExploracao(imovel.GetCondicaoExploracao(), Tabelas());
            } catch (const EErroZirk &erro) {
                Mensagens().MostrarErro("%s", {std::string(erro.what())});
            }
        }
        return mudou;
    };
    campos.Ligar(std::move(condicao));
}

void TfmIdentificacaoAR::MontarTela()
{
    QGridLayout *grade = Detalhe();
    grade->addWidget(new QLabel("Código"), 0, 0);
    grade->addWidget(gbCodImovel, 1, 0);
    grade->addWidget(bvlCodImovel, 1, 1, 1, 3);
    grade->addWidget(new QLabel("Nome do imóvel"), 2, 0, 1, 4);
    grade->addWidget(eNomeImovel, 3, 0, 1, 4);
    grade->addWidget(new QLabel("Localização do imóvel"), 4, 0, 1, 4);
    grade->addWidget(eLocalizacao, 5, 0, 1, 4);
    auto *numeros = new QHBoxLayout;
    numeros->addWidget(Coluna(nullptr, eNumeroDVN, lNumeroDVN));
    numeros->addWidget(Coluna("Área (ha)", meArea));
    numeros->addWidget(Coluna("Participação (%)", meParticipacao));
    numeros->addStretch();
    grade->addLayout(numeros, 6, 0, 1, 4);
    grade->addWidget(new QLabel("Condição exploração"), 7, 0);
    grade->addWidget(gbCondExploracao, 8, 0);
    grade->addWidget(bvlCondExploracao, 8, 1, 1, 3);
    grade->setColumnStretch(1, 1);
    eNumeroDVN->setFixedWidth(eNumeroDVN->fontMetrics().horizontalAdvance("000000000") + 16);
}

void TfmIdentificacaoAR::Carregar(const IdDeclaracao &id)
{
    FichaListaAR::Carregar(id);
    if (m_pendencia)
        return;
    if (m_aviso == 0) {
        MostrarAviso();
        m_aviso = 2;
    } else {
        m_aviso = 0;
    }
}

// Landing on a pending field is no opening of the demonstrative: no notice.
void TfmIdentificacaoAR::CarregarPendencia(const IdDeclaracao &id, const Pendencia &pendencia)
{
    m_pendencia = true;
    try {
        FichaListaAR::CarregarPendencia(id, pendencia);
    } catch (...) {
        m_pendencia = false;
        throw;
    }
    m_pendencia = false;
}

void TfmIdentificacaoAR::MostrarAviso() const
{
    if (!Configuracao().GetMostraTelasMensagens())
        return;
    TfrAvisoAberturaAR aviso(Exterior(), window());
    aviso.exec();
}

bool TfmIdentificacaoAR::Intocado(const IdentificacaoAR &imovel) const
{
    for (const std::string *texto :
         {&imovel.GetNomeImovel(), &imovel.GetCodigo(), &imovel.GetLocalizacaoImovel(),
          &imovel.GetCondicaoExploracao(), &imovel.GetNumeroDVN()})
        if (!Texto::Aparar(*texto).empty())
            return false;
    return imovel.GetArea() <= 0 && imovel.GetParticipacao() <= 0;
}

// The number at the land registry is asked for in Brasil only.
void TfmIdentificacaoAR::AjustarAoConjunto()
{
    lNumeroDVN->setVisible(!Exterior());
    eNumeroDVN->setVisible(!Exterior());
}

void TfmIdentificacaoAR::PreencherCaixas()
{
    TGUITools::PreencherTipoAtividadesRurais(*gbCodImovel, 20, 500, Fachada());
    TGUITools::PreencherTipoAtividadesRurais(*gbPesquisa(), 20, 400, Fachada());
    TGUITools::PreencherTabela(*gbCondExploracao, 20, 500,
                               Fachada().Cadastro<CadastroTabelas>().ObterCondicoesExploracao());
}

} // namespace zirk
