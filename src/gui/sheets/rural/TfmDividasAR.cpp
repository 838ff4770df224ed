/*
 * Binds the four controls of a debt to the getters and setters of DividaAR and leaves walking the
 * list, adding and deleting to FichaListaAR. The bindings carry the sheet's own rules: the
 * description is validated as it is left, and the debt is saved as the amount paid is written.
 * Binding, layout and tab order follow the same sequence, so the saving field is also the last one
 * reached. Intocado tells the base class which debts count as blank.
 */
#include "gui/sheets/rural/TfmDividasAR.h"

#include "base/text/Texto.h"
#include "gui/common/AjudaZirk.h"
#include "model/rural/CadastroDividasAR.h"

namespace zirk {

// The sheet's help topic.
constexpr int ContextoAjuda = 63;

namespace {

DescricaoLista Textos()
{
    // Debts are shown in the order of entry only.
    DescricaoLista textos;
    textos.rotuloDados = "Dados da dívida de n° ";
    textos.dicas = {"Primeira dívida", "Dívida anterior", "Dívida posterior",
                    "Última dívida ",  "Incluir dívida ", "Excluir dívida "};
    textos.perguntaExcluir = "Deseja excluir esta dívida?";
    return textos;
}

} // namespace

TfmDividasAR::TfmDividasAR(const ContextoFicha &contexto, QWidget *pai)
    : FichaListaAR(contexto, OperacoesAR<DividaAR>::Da<CadastroDividasAR>(), DividaAR::Ficha, Textos(), pai)
{
    AjudaZirk::DefinirContexto(this, ContextoAjuda);
    using C = CampoFicha<DividaAR>;
    auto discriminacao = C::Texto(meDiscriminacao, CampoDiscriminacao, &DividaAR::GetDiscriminacao,
                                  &DividaAR::SetDiscriminacao);
    // An untouched debt is left freely: it is dropped.
    discriminacao.sair = [this](DividaAR &divida) {
        // With no change pending, ValidarDiscriminacao is not called, so it cannot hold the user
        // in a debt nobody has edited.
        if (GetModificado())
            divida.ValidarDiscriminacao(divida.GetDiscriminacao());
        return false;
    };
    campos.Ligar(std::move(discriminacao));
    campos.Ligar(C::Moeda(ceContraidasAnoAnt, CampoContraidaAnterior, &DividaAR::GetContraidaAnoAnterior,
                          &DividaAR::SetContraidaAnoAnterior));
    campos.Ligar(C::Moeda(ceContraidasAnoBase, CampoContraidaAtual, &DividaAR::GetContraidaAnoAtual,
                          &DividaAR::SetContraidaAnoAtual));
    auto paga = C::Moeda(CEPagasAnoBase, CampoPaga, &DividaAR::GetPagaAnoAtual, &DividaAR::SetPagaAnoAtual);
    // The last value of a debt written, the list is.
    paga.gravar = [this](DividaAR &) {
        // Walking through debts without changing them writes nothing from here.
        if (GetModificado())
            SalvarAtual();
        return false;
    };
    campos.Ligar(std::move(paga));
    AtalhosNavegacao({meDiscriminacao, ceContraidasAnoAnt, ceContraidasAnoBase, CEPagasAnoBase});
    SetPrimeiroControle(meDiscriminacao);

    QGridLayout *grade = Detalhe();
    grade->addWidget(new QLabel("Discriminação"), 0, 0, 1, 3);
    grade->addWidget(meDiscriminacao, 1, 0, 1, 3);
    const std::pair<const char *, TCurrencyEdit *> valores[] = {{CampoContraidaAnterior, ceContraidasAnoAnt},
                                                                {CampoContraidaAtual, ceContraidasAnoBase},
                                                                {CampoPaga, CEPagasAnoBase}};
    int coluna = 0;
    // Each pair fills one column, caption in row 2 and edit in row 3; coluna advances only in the
    // second call, so both share it.
    for (const auto &[rotulo, edit] : valores) {
        grade->addWidget(new QLabel(rotulo), 2, coluna);
        grade->addWidget(edit, 3, coluna++);
    }
    // The navigator follows the amount paid: Tab out of it walks on to the next debt.
    Navegador()->SetTabStop(true);
    OrdemDosCampos({meDiscriminacao, ceContraidasAnoAnt, ceContraidasAnoBase, CEPagasAnoBase}, {Navegador()});
}

bool TfmDividasAR::Intocado(const DividaAR &divida) const
{
    // A description of blanks counts as empty and an amount of zero or less as not filled in. A
    // single positive amount, such as 0.01 paid, makes the debt touched.
    return Texto::Aparar(divida.GetDiscriminacao()).empty() && divida.GetContraidaAnoAnterior() <= 0
        && divida.GetContraidaAnoAtual() <= 0 && divida.GetPagaAnoAtual() <= 0;
}

} // namespace zirk
