/*
 * Makes records of the declaration with the declarant's CPF already in place, and reads which
 * side, Brasil or abroad, a rural record belongs to.
 */
#include "textformat/declaration/FamiliaRegistroTXT.h"

#include "base/text/Texto.h"
#include "model/declaration/Declaracao.h"
#include "textformat/kit/DocumentoTXT.h"
#include "textformat/kit/LayoutRegistro.h"

namespace zirk {

std::unique_ptr<TRegistroZirkTXT> RegistroDaDeclaracao(const Declaracao &declaracao,
                                                       const std::string &codigo, bool opcional)
{
    auto registro = std::make_unique<TRegistroZirkTXT>(DocumentoTXT::TipoDeclaracao, codigo, opcional);
    // A null pointer means that the layout gave no direct place for the CPF; the field is then
    // looked up by name.
    TCampoTXT *cpf = registro->CampoDaMoldura(&LayoutCompilado::lugarCpf, CampoCpf.nome);
    (cpf ? *cpf : registro->ObterCampo(CampoCpf.nome)).SetConteudo(declaracao.GetCPF());
    return registro;
}

bool LadoDoRegistro(const TRegistroTXT &registro)
{
    const std::string lado = Texto::Aparar(registro.ObterCampo("IN_EXTERIOR").GetConteudo());
    // An empty field is refused too: there is no default side.
    if (lado != "0" && lado != "1")
        throw EInvalido("Valor " + lado + " fora da faixa no campo IN_EXTERIOR do registro "
                        + registro.GetCodigo() + ".");
    return lado == "1";
}

} // namespace zirk
