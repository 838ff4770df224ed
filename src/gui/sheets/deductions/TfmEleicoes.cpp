#include "gui/sheets/deductions/TfmEleicoes.h"

#include "gui/common/AjudaZirk.h"
#include "gui/controls/TextoDaLinha.h"
#include "model/common/TClasseStr.h"
#include "model/declaration/CadastroEleicoes.h"

namespace zirk {

// The sheet's help topic.
constexpr int ContextoAjuda = 88;

namespace {

DescricaoLista Textos()
{
    // Donations have neither ordering nor search.
    DescricaoLista textos;
    textos.rotuloDados = "Dados da doação de n° ";
    textos.dicas = {"Primeira doação", "Doação anterior", "Próxima doação",
                    "Última doação",   "Nova doação",     "Excluir doação"};
    textos.perguntaExcluir = "Deseja excluir esta doação?";
    return textos;
}

} // namespace

TfmEleicoes::TfmEleicoes(const ContextoFicha &contexto, QWidget *pai)
    : FichaLista(contexto, OperacoesLista<Eleicao>::Da<CadastroEleicoes>(), Textos(), pai)
{
    AjudaZirk::DefinirContexto(this, ContextoAjuda);
    using C = CampoFicha<Eleicao>;
    campos.Ligar(CampoCNPJ());
    campos.Ligar(C::Texto(meDescricao, Eleicao::CampoDescricao, &Eleicao::GetDescricao,
                          &Eleicao::SetDescricao, &Eleicao::ValidarDescricao));
    auto valor
        = C::Moeda(ceValorDoacao, Eleicao::CampoValor, &Eleicao::GetValorDoacao, &Eleicao::SetValorDoacao);
    valor.gravar = [this](Eleicao &) {
        if (GetModificado())
            SalvarAtual();
        return false;
    };
    campos.Ligar(std::move(valor));
    AtalhosNavegacao({ceCNPJ, meDescricao, ceValorDoacao});
    SetPrimeiroControle(ceCNPJ);
    MontarTela();
    // The navigator is the one way to a new donation from the keyboard: it comes first.
    NavegadorNaOrdem(LugarDoNavegador::Primeiro, ceCNPJ);
}

CampoFicha<Eleicao> TfmEleicoes::CampoCNPJ()
{
    auto campo = CampoFicha<Eleicao>::Novo(ceCNPJ, Eleicao::CampoNI);
    auto mostrar = [this](const std::string &ni) {
        QSignalBlocker bloqueio(ceCNPJ);
        ceCNPJ->setText(QString::fromStdString(TClasseStr::FormatarCNPJ(ni)));
    };
    auto digitos = [this] {
        return TClasseStr::RetirarMascara(ceCNPJ->text().toStdString());
    };
    campo.mostrar = [=, this](const Eleicao &eleicao) {
        mostrar(eleicao.GetNI());
    };
    campo.entrar = [=, this] {
        QSignalBlocker bloqueio(ceCNPJ);
        TextoAoEntrar(*ceCNPJ, QString::fromStdString(digitos()));
    };
    // Stored as typed; a CNPJ the check refuses as the field is left is taken back out of the donation,
    // which keeps the CNPJ it held, and stays in the field as typed, to be corrected. One it takes is
    // shown with its separators.
    campo.sair = [=](Eleicao &eleicao) {
        const std::string ni = digitos();
        eleicao.ValidarNI(ni);
        mostrar(ni);
        return false;
    };
    campo.Digitado(&Eleicao::GetNI, &Eleicao::SetNI, digitos);
    campo.ligar = [this, digitado = campo.digitado](QObject *contexto,
                                                    const CampoFicha<Eleicao>::Executor &executar) {
        connect(ceCNPJ, &QLineEdit::textEdited, contexto, [=] { executar(digitado); });
    };
    return campo;
}

void TfmEleicoes::MontarTela()
{
    ceCNPJ->setObjectName("ceCNPJ");
    ceCNPJ->setFixedWidth(ceCNPJ->fontMetrics().horizontalAdvance("00.000.000/0000-000") + 12);
    QGridLayout *grade = Detalhe();
    grade->addWidget(new QLabel("CNPJ"), 0, 0);
    grade->addWidget(ceCNPJ, 1, 0);
    grade->addWidget(new QLabel("Nome do candidato, partido político ou comitê financeiro"), 2, 0, 1, 2);
    grade->addWidget(meDescricao, 3, 0, 1, 2);
    grade->addWidget(new QLabel("Valor"), 4, 0);
    grade->addWidget(ceValorDoacao, 5, 0);
    grade->setColumnStretch(1, 1);
}

} // namespace zirk
