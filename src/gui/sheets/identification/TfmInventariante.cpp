#include "gui/sheets/identification/TfmInventariante.h"

#include "base/messages/TMsgErro.h"
#include "gui/common/AjudaZirk.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "model/declaration/CadastroInventariantes.h"

namespace zirk {

// The sheet's help topic.
constexpr int ContextoAjuda = 12001;

namespace {

using C = CampoFicha<Inventariante>;

// A check whose failure is only told: the value stays stored and the user moves on.
void Avisar(const TMsgErro &mensagens, const std::function<void()> &verificar)
{
    try {
        verificar();
    } catch (const Ezirk &erro) {
        mensagens.MostrarErro("%s", {std::string(erro.what())});
    }
}

} // namespace

TfmInventariante::TfmInventariante(const ContextoFicha &contexto, QWidget *pai)
    : FichaRegistro(contexto, OperacoesRegistro<Inventariante>::Da<CadastroInventariantes>(), pai)
{
    // A CPF whose digits do not check is refused: told once, it is never stored, and the record keeps the
    // CPF it held. The declarant's own CPF is refused and taken out of the field.
    C cpf = C::Mascarado(meCPFInventariante, "N.º do CPF do Inventariante",
                         &Inventariante::GetCPFInventariante, &Inventariante::SetCPFInventariante);
    cpf.sair = [this](Inventariante &inventariante) {
        const std::string digitos = C::SemMascara(meCPFInventariante);
        if (!digitos.empty())
            inventariante.ValidarCPFInventariante(digitos);
        try {
            if (m_declaracao)
                m_declaracao->ValidarCPFInventariante();
        } catch (const Ezirk &) {
            meCPFInventariante->clear();
            inventariante.SetCPFInventariante("");
            throw;
        }
        return false;
    };
    campos.Ligar(std::move(cpf));
    C nome = C::Texto(eNomeInventariante, "Nome do Inventariante", &Inventariante::GetNomeInventariante,
                      &Inventariante::SetNomeInventariante);
    nome.sair = [this](Inventariante &inventariante) {
        const std::string texto = TClasseStr::CompactarEspacos(eNomeInventariante->text().toStdString());
        eNomeInventariante->setText(QString::fromStdString(texto));
        const bool mudou = texto != inventariante.GetNomeInventariante();
        inventariante.SetNomeInventariante(texto);
        Avisar(Mensagens(), [&] { inventariante.ValidarNomeInventariante(texto); });
        return mudou;
    };
    campos.Ligar(std::move(nome));
    campos.Ligar(C::Texto(eEnderecoInventariante, "", &Inventariante::GetEndInventariante,
                          &Inventariante::SetEndInventariante));
    SetPrimeiroControle(meCPFInventariante);
    AjudaZirk::DefinirContexto(this, ContextoAjuda);

    QGridLayout *grade = Detalhe();
    grade->addWidget(new QLabel("Esta ficha deverá ser preenchida se a declaração for de espólio"), 0, 0, 1,
                     2);
    grade->addWidget(new QLabel("01. Nº do CPF do inventariante"), 1, 0);
    grade->addWidget(meCPFInventariante, 2, 0);
    grade->addWidget(new QLabel("02. Nome do inventariante"), 3, 0);
    grade->addWidget(eNomeInventariante, 4, 0, 1, 2);
    grade->addWidget(new QLabel("03. Endereço do inventariante"), 5, 0);
    grade->addWidget(eEnderecoInventariante, 6, 0, 1, 2);
    grade->setColumnStretch(1, 1);
}

void TfmInventariante::Carregar(const IdDeclaracao &id)
{
    m_declaracao = Fachada().Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id);
    FichaRegistro::Carregar(id);
}

} // namespace zirk
