#include "gui/sheets/identification/TFMDependentes.h"

#include "gui/common/AjudaZirk.h"
#include "gui/controls/TGUITools.h"
#include "model/common/Validador.h"
#include "model/declaration/CadastroContribuintes.h"
#include "model/declaration/CadastroDependentes.h"
#include "model/declaration/Contribuinte.h"
#include "model/declaration/FamiliaDependentes.h"
#include "model/tables/CadastroTabelas.h"

#include <QApplication>
#include <QRegularExpressionValidator>

namespace zirk {

// The sheet's help topic under each model.
constexpr int ContextoAjudaCompleta = 6501;
constexpr int ContextoAjudaSimplificada = 6500;

namespace {

// The deletion is the facade's: it unlinks the payments and removes the items of the demonstratives.
// The dependants' removal also takes their foreign-currency items with them.
OperacoesLista<Dependente> Operacoes()
{
    auto operacoes = OperacoesLista<Dependente>::Da<CadastroDependentes>();
    operacoes.excluir = &IFachadaZirk::ExcluirDependente;
    return operacoes;
}

DescricaoLista Textos()
{
    return {"Dados do dependente n° ",
            {"Primeiro dependente", "Dependente anterior", "Próximo dependente", "Último dependente",
             "Novo dependente", "Excluir dependente"},
            "Deseja excluir este dependente?"};
}

// The relations whose dependant always has a CPF of his own.
bool PedeCPF(const std::string &codigo)
{
    return codigo == "11" || codigo == "22" || codigo == "25" || codigo == "31";
}

} // namespace

TFMDependentes::TFMDependentes(const ContextoFicha &contexto, QWidget *pai)
    : FichaLista(contexto, Operacoes(), Textos(), pai)
{
    meCPF->setObjectName("meCPF");
    meCPF->setInputMask("999.999.999-99;_");
    meData->setObjectName("meData");
    lCPF->setObjectName("lCPF");
    lbAviso->setObjectName("lbAviso");
    lbAviso->setWordWrap(true);
    // The relation is a code of two digits: a letter typed there is not taken.
    gbTipoDep->setValidator(new QRegularExpressionValidator(QRegularExpression("\\d{0,2}"), gbTipoDep));
    LigarCampos();
    MontarDetalhe();
    // The navigator comes first in the tab order, before the code.
    NavegadorNaOrdem(LugarDoNavegador::Primeiro, gbTipoDep);
    OrdemDosCampos({gbTipoDep, edNome, meCPF, meData});
    SetPrimeiroControle(gbTipoDep);
}

void TFMDependentes::LigarCampos()
{
    using C = CampoFicha<Dependente>;
    campos
        .Ligar(C::Codigo(gbTipoDep, bvlTipoDep, Dependente::CampoCodigo, &Dependente::GetCodigo,
                         &Dependente::SetCodigo, ComTabelas(&Dependente::ValidarCodigo),
                         Dependente::CodigoInvalido, 2))
        .Depois([this](Dependente &dependente) { MostrarRotuloCPF(dependente.GetCodigo()); });
    // A new dependant still untouched is not checked: the user may only be passing through it.
    C nome = C::Texto(edNome, Dependente::CampoNome, &Dependente::GetNome, &Dependente::SetNome,
                      &Dependente::ValidarNome);
    nome.sair = [this, validar = nome.sair](Dependente &dependente) {
        return !Inserindo() && validar(dependente);
    };
    campos.Ligar(std::move(nome));
    campos.Ligar(CampoCPF());
    campos.Ligar(CampoData());
    Total(lbTotal, TotalDe(&CadastroDependentes::CalcularDeducaoDependentes));
    // Alt+Q, the sheets' "prior", belongs to the birth date alone; the other fields have Alt+T.
    AtalhosNavegacao({gbTipoDep, edNome, meCPF}, Qt::Key_T);
    AtalhosNavegacao({meData});
}

void TFMDependentes::MontarDetalhe()
{
    QGridLayout *grade = Detalhe();
    grade->addWidget(new QLabel("Código"), 0, 0);
    grade->addWidget(gbTipoDep, 1, 0);
    grade->addWidget(bvlTipoDep, 1, 1, 1, 2);
    grade->addWidget(new QLabel("Nome"), 2, 0);
    grade->addWidget(edNome, 3, 0, 1, 3);
    grade->addWidget(lCPF, 4, 0);
    grade->addWidget(new QLabel("Data de nascimento"), 4, 1);
    grade->addWidget(meCPF, 5, 0);
    grade->addWidget(meData, 5, 1);
    grade->addWidget(labelDeducaoDependentes, 6, 1, Qt::AlignRight);
    grade->addWidget(lbTotal, 6, 2);
    grade->addWidget(lbAviso, 7, 0, 1, 3);
    grade->setColumnStretch(2, 1);
}

void TFMDependentes::Carregar(const IdDeclaracao &id)
{
    FichaLista::Carregar(id);
    const bool completa = id.GetCompleta();
    labelDeducaoDependentes->setVisible(completa);
    lbTotal->setVisible(completa);
    lbAviso->setVisible(!completa);
    AjudaZirk::DefinirContexto(this, completa ? ContextoAjudaCompleta : ContextoAjudaSimplificada);
}

void TFMDependentes::PreencherCaixas()
{
    if (gbTipoDep->Count() == 0)
        TGUITools::PreencherTabela(*gbTipoDep, 20, 580,
                                   Fachada().Cadastro<CadastroTabelas>().ObterDependencias());
}

void TFMDependentes::MostrarProprio(const Dependente &dependente)
{
    MostrarRotuloCPF(dependente.GetCodigo());
}

// The declarant's CPF lets the dependant refuse it as his own.
std::unique_ptr<Dependente> TFMDependentes::NovoItem() const
{
    return std::make_unique<Dependente>(Id().GetCPF());
}

// A dependant's key is the running number of the list, which the education payments point at.
void TFMDependentes::AoInserir(Dependente &dependente)
{
    dependente.SetChaveBeneficiario(
        Fachada().Lista<CadastroDependentes>(Id()).Recuperar(OrdemAtual)->IncrementarUltimoNroOrdem());
}

// The CPF follows the field at every key; leaving it checks the digits, or, without digits, whether
// the relation and the age ask for one. The declarant's own CPF is refused and taken out; another
// invalid CPF is refused but kept as typed.
CampoFicha<Dependente> TFMDependentes::CampoCPF()
{
    using C = CampoFicha<Dependente>;
    C campo = C::Mascarado(meCPF, Dependente::CampoCPF, &Dependente::GetCPF, &Dependente::SetCPF);
    campo.sair = [this](Dependente &dependente) {
        const std::string digitos = C::SemMascara(meCPF);
        // A missing CPF is told but does not hold the user: the birth date, typed after it, may
        // still free the dependant from having one.
        if (digitos.empty()) {
            try {
                dependente.VerificarCPFObrigatorio();
            } catch (const EErroZirk &erro) {
                Mensagens().MostrarErro("%s", {std::string(erro.what())});
            }
            return false;
        }
        try {
            dependente.ValidarCPF(digitos);
        } catch (const ECpfDoDeclarante &) {
            QSignalBlocker bloqueio(meCPF);
            meCPF->clear();
            Editar([](Dependente &d) { d.SetCPF(""); });
            throw;
        }
        return false;
    };
    return campo;
}

// The date is checked against the relation before it is stored: going forward, a date the relation
// does not allow is refused, never stored, and keeps the focus. The fault may be the relation's, before
// the date: going back to the dependant's fields is told and never held, and the date is stored, so that
// the code can always be reached and corrected to the date. An emptied date has no age to check (the
// missing date is a pending issue of its own).
CampoFicha<Dependente> TFMDependentes::CampoData()
{
    using C = CampoFicha<Dependente>;
    C campo = C::Data(meData, Dependente::CampoData, &Dependente::GetDataNascimento,
                      &Dependente::SetDataNascimento, &Dependente::ValidarDataNascimento);
    campo.sair = [this, guardar = campo.sair](Dependente &dependente) {
        Dependente candidato(dependente);
        guardar(candidato);
        if (Validador::DataInformada(candidato.GetDataNascimento())) {
            try {
                candidato.VerificarIdade(NascimentoDoDeclarante());
            } catch (const EErroZirk &erro) {
                if (!VoltaAosCampos())
                    throw;
                Mensagens().MostrarErro("%s", {std::string(erro.what())});
            }
        }
        if (guardar(dependente))
            Editar([](Dependente &) {});
        return false;
    };
    return campo;
}

// Whether the focus left the date for one of the dependant's fields before it.
bool TFMDependentes::VoltaAosCampos() const
{
    const QWidget *destino = QApplication::focusWidget();
    for (const QWidget *campo : {static_cast<const QWidget *>(gbTipoDep),
                                 static_cast<const QWidget *>(edNome), static_cast<const QWidget *>(meCPF)})
        if (destino && (destino == campo || campo->isAncestorOf(destino)))
            return true;
    return false;
}

void TFMDependentes::MostrarRotuloCPF(const std::string &codigo)
{
    lCPF->setText(PedeCPF(codigo) ? "CPF" : "CPF  (se houver)");
}

TDateTime TFMDependentes::NascimentoDoDeclarante()
{
    const Contribuinte *contribuinte = Fachada().Registro<CadastroContribuintes>(Id()).Recuperar();
    return contribuinte ? contribuinte->GetDataNascimento() : DataVazia;
}

} // namespace zirk
