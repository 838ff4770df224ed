/*
 * Gathers what one quota's DARF shows: the due date comes from a fixed table, the name and CPF
 * from the declaration's id, and the phone and amount from records reached through the facade.
 */
#include "printing/darf/DadosDarf.h"

#include "base/text/NumeroTexto.h"
#include "facade/IFachadaZirk.h"
#include "model/common/Formatador.h"
#include "model/common/IdDeclaracao.h"
#include "model/declaration/CadastroContribuintes.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "model/declaration/Contribuinte.h"
#include "model/declaration/Declaracao.h"
#include "model/declaration/Endereco.h"

#include <array>
#include <stdexcept>

namespace zirk {

// Quotas count from 1; the returned reference stays valid after the call because the table is
// static.
const std::string &DadosDarf::Vencimento(int quota)
{
    static const std::array<std::string, QuotasMaximas> Vencimentos
        = {"30/04/2007", "31/05/2007", "29/06/2007", "31/07/2007",
           "31/08/2007", "28/09/2007", "31/10/2007", "30/11/2007"};
    // Checked before the subtraction below, so 0 or a negative quota never becomes a huge index.
    if (quota < 1 || quota > QuotasMaximas)
        throw std::out_of_range("Quota inexistente: " + NumeroTexto::InteiroParaTexto(quota));
    // Quota 3 reads index 2, "29/06/2007".
    return Vencimentos[static_cast<std::size_t>(quota - 1)];
}

DadosDarf DadosDarf::Ler(IFachadaZirk &fachada, const IdDeclaracao &id, int quota)
{
    const Endereco &endereco = fachada.Registro<CadastroContribuintes>(id).Recuperar()->GetEndereco();
    DadosDarf dados;
    // Throws std::out_of_range for a quota outside the table, so no partly filled data is
    // returned.
    dados.vencimento = Vencimento(quota);
    dados.nome = id.GetNome();
    dados.telefone = endereco.GetDDDFone() + "  " + endereco.GetNumeroFone();
    dados.cpf = id.GetCPFFormatado();
    // The calculation isn't given the quota number; here the quota selects only the due date.
    dados.valor = Formatador::FormatarValor(
        fachada.Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id)->CalcularValorQuota());
    return dados;
}

} // namespace zirk
