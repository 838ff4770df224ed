/*
 * Edits the incomes received from legal entities, one source at a time, for the holder or, through
 * the protected constructor, for the dependants. The constructor binds the fields to getters and
 * setters of RendPJ, ties the totals to the list and lays out the grid; Carregar then loads the
 * list and shows the fields of the declaration's model. Moving to another source or leaving the
 * sheet passes through one question about tax withheld without income, whose answer is kept in a
 * flag that two sheets may share.
 */
#include "gui/sheets/incomes/TFMRendPJ.h"

#include "gui/common/AjudaZirk.h"
#include "gui/controls/FocoDevolvido.h"
#include "gui/controls/TextoDaLinha.h"
#include "model/common/Formatador.h"
#include "model/declaration/CadastroRendPJ.h"

#include <QRegularExpression>

namespace zirk {

namespace {

constexpr const char *InformacaoComprovantes = "Os dados dos comprovantes de rendimentos podem ser "
                                               "informados diretamente nas respectivas fichas OU por "
                                               "meio de \"Preencher via assistente Comprovante de "
                                               "Rendimentos\" do menu Preenchimento. Se utilizar esta "
                                               "última opção, os valores são digitados nos quadros e "
                                               "transportados para as fichas pelo próprio programa.";

constexpr const char *CampoNome = "Nome da Fonte Pagadora";
constexpr const char *CampoFonte = "CNPJ/CPF da Principal Fonte Pagadora";

OperacoesLista<RendPJ> Operacoes(bool dependentes)
{
    auto operacoes = OperacoesLista<RendPJ>::Da<CadastroRendPJ>(dependentes);
    // The list has no update of its own: the next save writes the item as it stands.
    operacoes.atualizar = [](IFachadaZirk &, const IdDeclaracao &, RendPJ *) {
    };
    operacoes.mudarOrdenacao = nullptr;
    return operacoes;
}

DescricaoLista Textos()
{
    return {"Dados da fonte pagadora de nº ",
            {"Primeira fonte pagadora", "Fonte pagadora anterior", "Próxima fonte pagadora",
             "Última fonte pagadora", "Nova fonte pagadora", "Excluir fonte pagadora"},
            "Deseja excluir este rendimento?"};
}

} // namespace

// Makes a flag of its own, so a sheet built this way shares its answer with no other.
TFMRendPJ::TFMRendPJ(const ContextoFicha &contexto, QWidget *pai)
    : TFMRendPJ(contexto, std::make_shared<bool>(false), pai)
{
}

TFMRendPJ::TFMRendPJ(const ContextoFicha &contexto, std::shared_ptr<bool> impostoSemRendimentoConfirmado,
                     QWidget *pai)
    : TFMRendPJ(contexto, false, std::move(impostoSemRendimentoConfirmado), pai)
{
}

// The base takes the parameter, not m_dependentes, because it is built before that member is set.
// The flag is written to at once, so the pointer must not be null.
TFMRendPJ::TFMRendPJ(const ContextoFicha &contexto, bool dependentes,
                     std::shared_ptr<bool> impostoSemRendimentoConfirmado, QWidget *pai)
    : FichaLista(contexto, Operacoes(dependentes), Textos(), pai)
    , m_dependentes(dependentes)
    , m_impostoSemRendimentoConfirmado(std::move(impostoSemRendimentoConfirmado))
{
    *m_impostoSemRendimentoConfirmado = false;
    leNIFonte->setObjectName("leNIFonte");
    LigarCampos();
    MontarDetalhe();
    SetPrimeiroControle(leNomeFonte);
    // The navigator stands just before the source's first field, where Shift+Tab reaches it; Tab out of
    // the last amount walks on to the next source, whose first field takes the keys typed next.
    NavegadorNaOrdem(LugarDoNavegador::Primeiro, leNomeFonte);
    OrdemDosCampos(
        {leNomeFonte, leNIFonte, eRendimentos, ePrevidenciaOficial, eImpostoFonte, eDecimoTerceiro});
}

void TFMRendPJ::LigarCampos()
{
    using C = CampoFicha<RendPJ>;
    campos.Ligar(
        C::Texto(leNomeFonte, CampoNome, &RendPJ::GetNomeFontePagadora, &RendPJ::SetNomeFontePagadora));
    // The holder's own CPF is no paying source of his.
    auto fonte = C::Texto(leNIFonte, CampoFonte, &RendPJ::GetCGCCPF, &RendPJ::SetCGCCPF);
    // The number is checked first, then compared: a holder's source with the declarant, a
    // dependant's with the beneficiary's CPF. The formatted text is put back last, so a check that
    // throws skips the reformatting.
    fonte.sair = [this](RendPJ &rendimento) {
        // A new source still untouched is not checked: the user may only be passing through it.
        if (Inserindo())
            return false;
        const std::string texto = leNIFonte->text().toStdString();
        rendimento.ValidarCGCCPF(texto);
        if (!rendimento.GetEhDependente())
            rendimento.ValidarCGCCPFDiferenteDeclarante(texto);
        else
            rendimento.ValidarCpfBeneficiarioDiferenteFonte();
        MostrarProprio(rendimento);
        return false;
    };
    // On entry the punctuation is taken off, leaving bare digits to edit: "12.345.678/0001-95"
    // becomes "12345678000195".
    fonte.entrar = [this] {
        TextoAoEntrar(*leNIFonte, leNIFonte->text().remove(QRegularExpression("\\D")));
    };
    // The main source on show is asked for again after this field and after the income below; the
    // other fields do not refresh it.
    campos.Ligar(fonte.Depois([this](RendPJ &) { MostrarPrincipalFonte(); }));
    campos.Ligar(C::Moeda(eRendimentos, "Rendimento Tributável recebido", &RendPJ::GetRendimentos,
                          &RendPJ::SetRendimentos)
                     .Depois([this](RendPJ &) { MostrarPrincipalFonte(); }));
    campos.Ligar(C::Moeda(ePrevidenciaOficial, "Previdencia Oficial", &RendPJ::GetPrevidenciaOficial,
                          &RendPJ::SetPrevidenciaOficial));
    campos.Ligar(C::Moeda(eImpostoFonte, "Imposto Retido na Fonte", &RendPJ::GetImpostoRetidoFonte,
                          &RendPJ::SetImpostoRetidoFonte));
    campos.Ligar(
        C::Moeda(eDecimoTerceiro, "Décimo Terceiro", &RendPJ::GetDecimoTerceiro, &RendPJ::SetDecimoTerceiro));
    Total(bvlTotalRendimentos, TotalDe(&CadastroRendPJ::CalcularTotalRendimentos, m_dependentes));
    Total(bvlTotalPrevidenciaOficial,
          TotalDe(&CadastroRendPJ::CalcularTotalPrevidenciaOficial, m_dependentes));
    Total(bvlTotalFonte, TotalDe(&CadastroRendPJ::CalcularTotalImpostoRetidoFonte, m_dependentes));
    Total(bvlTotalDecimoTerceiro, TotalDe(&CadastroRendPJ::CalcularTotalDecimoTerceiro, m_dependentes));
    AtalhosNavegacao(
        {leNomeFonte, leNIFonte, eRendimentos, ePrevidenciaOficial, eImpostoFonte, eDecimoTerceiro});
}

void TFMRendPJ::MontarDetalhe()
{
    // Rows 0 and 1 stay free here: the dependants' sheet puts the dependant's CPF there.
    QGridLayout *grade = Detalhe();
    grade->addWidget(new QLabel("Nome da fonte pagadora"), 2, 0, 1, 2);
    grade->addWidget(leNomeFonte, 3, 0, 1, 3);
    grade->addWidget(new QLabel("CNPJ/CPF da fonte pagadora"), 2, 3);
    grade->addWidget(leNIFonte, 3, 3);
    const std::pair<const char *, TCurrencyEdit *> valores[]
        = {{"Rendimentos recebidos de pessoa jurídica", eRendimentos},
           {"Contribuição previdenciária oficial", ePrevidenciaOficial},
           {"Imposto retido na fonte", eImpostoFonte},
           {"13º salário", eDecimoTerceiro}};
    // Same order as valores: the loop pairs the two arrays by column, so a new amount needs an
    // entry in both and a higher loop limit.
    TBevelLabel *totais[]
        = {bvlTotalRendimentos, bvlTotalPrevidenciaOficial, bvlTotalFonte, bvlTotalDecimoTerceiro};
    for (int coluna = 0; coluna < 4; ++coluna) {
        auto *rotulo = new QLabel(valores[coluna].first);
        rotulo->setWordWrap(true);
        grade->addWidget(rotulo, 4, coluna);
        grade->addWidget(valores[coluna].second, 5, coluna);
        grade->addWidget(totais[coluna], 7, coluna);
        grade->setColumnStretch(coluna, 1);
        // Columns 1 and 3, the official pension and the 13th salary, are collected with label,
        // field and total: six widgets for MostrarModelo to show or hide.
        if (coluna == 1 || coluna == 3)
            m_soCompleta.insert(m_soCompleta.end(), {rotulo, valores[coluna].second, totais[coluna]});
    }
    grade->addWidget(new QLabel("Totais"), 6, 0);
    grade->addWidget(new QLabel("CNPJ/CPF da principal fonte pagadora"), 8, 0, 1, 2);
    grade->addWidget(bvlPrincipalFonte, 9, 0, 1, 2);
}

void TFMRendPJ::Carregar(const IdDeclaracao &id)
{
    // Once per sheet object, while the preference asks for such notes.
    if (!m_informado && Configuracao().GetMostraTelasMensagens()) {
        // Set before the message is shown, so a load arriving meanwhile would not show it again.
        // With the preference off it stays false, and the note can still appear on a later load.
        m_informado = true;
        Mensagens().MostrarInformacao(InformacaoComprovantes);
    }
    // The list is loaded before the main source is shown, since MostrarPrincipalFonte goes by Id()
    // and not by this parameter.
    FichaLista::Carregar(id);
    MostrarModelo(id.GetCompleta());
    MostrarPrincipalFonte();
}

void TFMRendPJ::Navegar(TZirkNavigator::TNavigateBtn botao)
{
    // The buttons that leave the current source, insertion included; any other goes to the base
    // without the question.
    const bool sai = botao == TZirkNavigator::nbFirst || botao == TZirkNavigator::nbPrior
        || botao == TZirkNavigator::nbNext || botao == TZirkNavigator::nbLast
        || botao == TZirkNavigator::nbInsert;
    if (sai && !ConfirmarImpostoSemRendimento())
        return;
    FichaLista::Navegar(botao);
}

bool TFMRendPJ::ConfirmarImpostoSemRendimento()
{
    const RendPJ *rendimento = Atual();
    // Tax of 150 with income of 2000 passes; tax of 150 with income of 0 asks, unless it was
    // confirmed before.
    if (*m_impostoSemRendimentoConfirmado || !rendimento || rendimento->GetImpostoRetidoFonte() <= 0
        || rendimento->GetRendimentos() != 0)
        return true;
    // No leaves the flag unset, so the next attempt asks again; any other answer sets it for both
    // sheets that share it.
    if (Mensagens().Confirmar(PerguntaImpostoSemRendimento) == ResultadoModal::Nao) {
        DevolverFocoAoCampo(*eRendimentos);
        return false;
    }
    *m_impostoSemRendimentoConfirmado = true;
    return true;
}

std::unique_ptr<RendPJ> TFMRendPJ::NovoItem() const
{
    // Only the declaration's CPF is given here; AoInserir sets whether the income is a
    // dependant's.
    return RendPJ::Create(Id().GetCPF());
}

void TFMRendPJ::MostrarProprio(const RendPJ &rendimento)
{
    // Keeps this setText from reaching the field's listeners as if the user had changed the text.
    QSignalBlocker bloqueio(leNIFonte);
    leNIFonte->setText(QString::fromStdString(rendimento.GetCGCCPFFormatado()));
}

void TFMRendPJ::MostrarModelo(bool completa)
{
    for (QWidget *controle : m_soCompleta) {
        controle->setVisible(completa);
        controle->setEnabled(completa);
    }
    // The help context depends on both sheet and model: the holder's simplified declaration gets
    // 10502, the dependants' complete one 3901.
    const int contextoCompleta = m_dependentes ? 3901 : 3902;
    const int contextoSimplificada = m_dependentes ? 10504 : 10502;
    AjudaZirk::DefinirContexto(this, completa ? contextoCompleta : contextoSimplificada);
}

void TFMRendPJ::MostrarPrincipalFonte()
{
    const std::string fonte
        = Fachada().Cadastro<CadastroRendPJ>().ObterPrincipalFontePagadora(Id(), m_dependentes);
    // Without a main source the label is emptied; the formatter is called only when there is a
    // number to format.
    bvlPrincipalFonte->SetTexto(fonte.empty() ? std::string() : Formatador::FormatarNI(fonte));
}

} // namespace zirk
