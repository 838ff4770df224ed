#include "model/declaration/TotaisDaEntrega.h"

#include "model/common/ColetorPendencias.h"
#include "model/common/Excecoes.h"
#include "model/declaration/Bem.h"
#include "model/declaration/CadastroBens.h"
#include "model/declaration/CadastroDividas.h"
#include "model/declaration/CadastroEleicoes.h"
#include "model/declaration/Declaracao.h"
#include "model/declaration/Divida.h"
#include "model/declaration/Eleicao.h"

#include <cmath>
#include <functional>

namespace zirk {

namespace {

// The largest total the file holds is 99.999.999.999,99.
constexpr double MaiorTotal = 1e11;

// A total of the file, told on its sheet by what the person reads there; no sheet is the one that
// closes the model.
struct TotalDoArquivo
{
    const char *ficha;
    const char *campo;
    std::function<double(Declaracao &)> calcular;
};

template<class Cadastro>
std::function<double(Declaracao &)> DoCadastro(double (Cadastro::*total)(const IdDeclaracao &))
{
    return [total](Declaracao &d) {
        return (d.Cadastro<Cadastro>().*total)(d.GetIdDeclaracao());
    };
}

const TotalDoArquivo Totais[] = {
    {nullptr, "Total dos rendimentos tributáveis", &Declaracao::CalcularTotalRendimentosTributaveis},
    {nullptr, "Total das deduções", &Declaracao::CalcularTotalDeducoes},
    {nullptr, "Total do imposto pago", &Declaracao::CalcularTotalImpostoPago},
    {nullptr, "Total dos rendimentos isentos e não-tributáveis",
     &Declaracao::CalcularTotalRendimentosIsentos},
    {nullptr, "Total dos rendimentos sujeitos à tributação exclusiva/definitiva",
     &Declaracao::CalcularTotalRendimentosExclusivos},
    {Bem::Ficha, "Total dos bens e direitos em 31/12/2005",
     DoCadastro(&CadastroBens::CalcularTotalAnoAnterior)},
    {Bem::Ficha, "Total dos bens e direitos em 31/12/2006", DoCadastro(&CadastroBens::CalcularTotalAnoAtual)},
    {Divida::Ficha, "Total das dívidas e ônus reais em 31/12/2005",
     DoCadastro(&CadastroDividas::CalcularTotalAnoAnterior)},
    {Divida::Ficha, "Total das dívidas e ônus reais em 31/12/2006",
     DoCadastro(&CadastroDividas::CalcularTotalAnoAtual)},
    {Eleicao::Ficha, "Total das doações", DoCadastro(&CadastroEleicoes::CalcularTotalDoacoes)},
};

} // namespace

std::string TotaisDaEntrega::Excede(const std::string &total)
{
    return total + " excede o maior valor que o arquivo da declaração comporta (99.999.999.999,99)";
}

void TotaisDaEntrega::Verificar(Declaracao &declaracao, const std::string &resumo, ListaPendencias &lista)
{
    for (const TotalDoArquivo &total : Totais) {
        ColetorPendencias coletor(lista, total.ficha ? total.ficha : resumo, 0);
        coletor.VerificarComConversoes(total.campo, [&] {
            // Written as a negated test so that a value that is not a number is refused as well.
            if (!(std::fabs(total.calcular(declaracao)) < MaiorTotal))
                throw EErroZirk(Excede(total.campo));
        });
    }
}

} // namespace zirk
