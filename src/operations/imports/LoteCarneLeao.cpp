/*
 * Copies the months of a carnê-leão batch over the holder's existing monthly entries and saves the
 * list once at the end. Copiar does the conversion from centavos to reais for each month.
 */
#include "operations/imports/LoteCarneLeao.h"

#include "facade/IFachadaZirk.h"
#include "model/common/Excecoes.h"
#include "model/declaration/CadastroRendimentosPFExterior.h"
#include "model/declaration/ColecaoRendimentosPF.h"

#include <string>

namespace zirk {

namespace {

constexpr double CentavosPorReal = 100.0;
constexpr bool Titular = false;

void Copiar(const LoteCarneLeao::Mes &mes, RendimentoPFExterior &item)
{
    // Adding before dividing keeps the sum in whole centavos, so only the division rounds: 10050 +
    // 20025 + 5 = 30080 becomes 300.80.
    item.SetRendPF((mes.naoAssalariado + mes.alugueis + mes.outros) / CentavosPorReal);
    item.SetRendExterior(mes.exterior / CentavosPorReal);
    item.SetPrevidenciaOficial(mes.previdencia / CentavosPorReal);
    item.SetDeducaoDependentes(mes.dependentes / CentavosPorReal);
    item.SetPensaoAlimenticia(mes.pensao / CentavosPorReal);
    item.SetLivroCaixa(mes.livroCaixa / CentavosPorReal);
    item.SetCarneLeao(mes.impostoPago / CentavosPorReal);
}

} // namespace

LoteCarneLeao::LoteCarneLeao(std::vector<Mes> meses)
    : m_meses(std::move(meses))
{
}

void LoteCarneLeao::Aplicar(IFachadaZirk &fachada, const IdDeclaracao &id, const std::string &)
{
    ColecaoRendimentosPF *meses = fachada.Lista<CadastroRendimentosPFExterior>(id, Titular).Recuperar();
    // Entry 0 is month 1, so a two-month batch writes months 1 and 2 only.
    for (size_t i = 0; i < m_meses.size(); ++i) {
        const int numero = static_cast<int>(i) + 1;
        RendimentoPFExterior *item = meses->BuscarPorMes(numero);
        // A missing month ends the import before Salvar is called.
        if (!item)
            throw EInvalido("Mês " + std::to_string(numero) + " ausente dos rendimentos do titular.");
        item->SetMes(numero);
        Copiar(m_meses[i], *item);
    }
    fachada.Lista<CadastroRendimentosPFExterior>(id, Titular).Salvar();
}

} // namespace zirk
