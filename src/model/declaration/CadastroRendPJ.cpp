#include "model/declaration/CadastroRendPJ.h"

#include <algorithm>

namespace zirk {

double CadastroRendPJ::CalcularTotalRendimentos(const IdDeclaracao &id, bool dependente)
{
    return Somar(id, dependente, &RendPJ::GetRendimentos);
}

double CadastroRendPJ::CalcularTotalImpostoRetidoFonte(const IdDeclaracao &id, bool dependente)
{
    return Somar(id, dependente, &RendPJ::GetImpostoRetidoFonte);
}

double CadastroRendPJ::CalcularTotalPrevidenciaOficial(const IdDeclaracao &id, bool dependente)
{
    return id.GetCompleta() ? Somar(id, dependente, &RendPJ::GetPrevidenciaOficial) : 0;
}

double CadastroRendPJ::CalcularTotalDecimoTerceiro(const IdDeclaracao &id, bool dependente)
{
    return id.GetCompleta() ? Somar(id, dependente, &RendPJ::GetDecimoTerceiro) : 0;
}

std::string CadastroRendPJ::ObterPrincipalFontePagadora(const IdDeclaracao &id, bool dependente)
{
    auto itens = Recuperar(id, dependente);
    if (itens->Quantidade() == 0)
        return " ";
    const RendPJ *principal = itens->Primeiro();
    for (int i = 1; i < itens->Quantidade(); ++i)
        if (itens->GetItem(i)->GetRendimentos() > principal->GetRendimentos())
            principal = itens->GetItem(i);
    return principal->GetCGCCPF();
}

void CadastroRendPJ::Acumular(std::vector<TFonte> &fontes, const std::string &ni, double valor)
{
    for (TFonte &fonte : fontes)
        if (fonte.NI == ni) {
            fonte.Valor += valor;
            return;
        }
    fontes.push_back({ni, valor});
}

std::vector<TFonte> CadastroRendPJ::SomarRendimentosPorFonte(const IdDeclaracao &id)
{
    std::vector<TFonte> fontes;
    for (bool dependente : {false, true}) {
        auto itens = Recuperar(id, dependente);
        for (int i = 0; i < itens->Quantidade(); ++i)
            Acumular(fontes, itens->GetItem(i)->GetCGCCPF(), itens->GetItem(i)->GetRendimentos());
    }
    return fontes;
}

std::vector<TFonte> CadastroRendPJ::SomarRendimentosPorDependente(const IdDeclaracao &id)
{
    std::vector<TFonte> dependentes;
    auto itens = Recuperar(id, true);
    for (int i = 0; i < itens->Quantidade(); ++i)
        Acumular(dependentes, itens->GetItem(i)->GetCpfBeneficiario(), itens->GetItem(i)->GetRendimentos());
    return dependentes;
}

// Each place is the largest sum among the keys not already placed; a place beyond the number of
// keys is left empty.
std::string CadastroRendPJ::Classificar(const std::vector<TFonte> &fontes, int posicao)
{
    std::vector<std::string> colocados;
    for (int p = 1; p <= posicao; ++p) {
        if (p > 1 && static_cast<int>(fontes.size()) < p)
            return "";
        std::string escolhido;
        double maior = 0;
        for (const TFonte &fonte : fontes)
            if (fonte.Valor > maior
                && std::find(colocados.begin(), colocados.end(), fonte.NI) == colocados.end()) {
                maior = fonte.Valor;
                escolhido = fonte.NI;
            }
        colocados.push_back(escolhido);
    }
    return colocados.back();
}

void CadastroRendPJ::Validar(const IdDeclaracao &id, ListaPendencias &pendencias)
{
    for (bool dependente : {false, true})
        ValidarCadaItem(*Recuperar(id, dependente), pendencias, id.GetCompleta());
}

} // namespace zirk
