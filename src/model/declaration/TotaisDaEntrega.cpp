#include "model/declaration/TotaisDaEntrega.h"

#include "model/common/ColetorPendencias.h"
#include "model/common/Excecoes.h"
#include "model/declaration/CadastroBens.h"
#include "model/declaration/Declaracao.h"

#include <cmath>
#include <functional>
#include <utility>

namespace zirk {

namespace {

// The largest total the file holds is 99.999.999.999,99.
constexpr double MaiorTotal = 1e11;

} // namespace

void TotaisDaEntrega::Verificar(Declaracao &declaracao, const std::string &ficha, ListaPendencias &lista)
{
    Declaracao &d = declaracao;
    const std::pair<const char *, std::function<double()>> totais[] = {
        {"Total dos rendimentos tributáveis",
         [&d] {
             return d.CalcularTotalRendimentosTributaveis();
         }},
        {"Total das deduções",
         [&d] {
             return d.CalcularTotalDeducoes();
         }},
        {"Total do imposto pago",
         [&d] {
             return d.CalcularTotalImpostoPago();
         }},
        {"Total dos rendimentos isentos e não-tributáveis",
         [&d] {
             return d.CalcularTotalRendimentosIsentos();
         }},
        {"Total dos bens e direitos em 31/12/2006",
         [&d] {
             return d.Cadastro<CadastroBens>().CalcularTotalAnoAtual(d.GetIdDeclaracao());
         }},
    };
    ColetorPendencias coletor(lista, ficha, 0);
    for (const auto &total : totais)
        coletor.VerificarComConversoes(total.first, [&total] {
            // Written as a negated test so that a value that is not a number is refused as well.
            if (!(std::fabs(total.second()) < MaiorTotal))
                throw EErroZirk(ExcedeArquivo);
        });
}

} // namespace zirk
