#include "gui/sheets/identification/TfmInventariante.h"

#include "gui/common/AjudaZirk.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "model/declaration/CadastroInventariantes.h"

namespace zirk {

// The sheet's help topic.
constexpr int ContextoAjuda = 12001;

namespace {

using C = CampoFicha<Inventariante>;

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
    // A name the rules of person names refuse (one with digits, or none while there is a CPF) is refused as
    // the taxpayer's is: told once, never stored, and the record keeps the name it held.
    nome.sair = [this](Inventariante &inventariante) {
        const std::string texto = TClasseStr::CompactarEspacos(eNomeInventariante->text().toStdString());
        eNomeInventariante->setText(QString::fromStdString(texto));
        inventariante.ValidarNomeInventariante(texto);
        return C::Trocar(inventariante, &Inventariante::GetNomeInventariante,
                         &Inventariante::SetNomeInventariante, texto);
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
