#pragma once

#include "model/capitalgains/GanhosCapitalFwd.h"
#include "model/common/IdDeclaracao.h"
#include "model/declaration/DeclaracaoFwd.h"
#include "model/foreigncurrency/VariacaoCambialFwd.h"
#include "model/rural/AtividadeRuralFwd.h"
#include "model/variableincome/RendaVariavelFwd.h"

#include <memory>
#include <string>

namespace zirk {

// Where the declaration objects are kept and found. The store builds the declaration of a key when
// it is opened and hands it the registries it was given here (each model the ones it uses), so
// that every declaration object it returns is wired; the registries stay with the composition root.
class IRepositorioDeclaracao
{
public:
    virtual ~IRepositorioDeclaracao() = default;

    // Writes the open declaration's own values and its index entry.
    virtual void SalvarDeclaracao(const IdDeclaracao &id) = 0;
    virtual bool PodeAbrirDeclaracao(const IdDeclaracao &id) = 0;
    // The declaration object of the key, built when it is not the open one; it belongs to the store
    // and lives while its declaration stays open.
    virtual Declaracao *RecuperarDeclaracao(const IdDeclaracao &id) = 0;
    virtual std::shared_ptr<IIteratorIdDeclaracao> RecuperarIdDeclaracoes() = 0;
    // nullptr when the index has no entry with that key.
    virtual IdDeclaracaoPtr BuscarIdDeclaracao(const std::string &chave) = 0;
    virtual void CopiarRepositorios(const IdDeclaracao &origem, const IdDeclaracao &destino) = 0;
    // Forgets the open declaration and every loaded part.
    virtual void LimparCache() = 0;
    virtual void ExcluirDeclaracao(const IdDeclaracao &id) = 0;
    // The way back of an operation that replaces a stored declaration's data: Reservar keeps the
    // declaration as it is (or notes that there is none) before the operation changes anything;
    // Confirmar makes the operation's data final; Desfazer gives back the declaration as it was.
    // None of them needs room on the disk beyond a small record written by Reservar, and a stop at
    // any moment is settled when the store next starts.
    virtual void ReservarDeclaracao(const IdDeclaracao &id) = 0;
    virtual void ConfirmarReserva(const IdDeclaracao &id) = 0;
    virtual void DesfazerReserva(const IdDeclaracao &id) = 0;

    // The registries handed to the declarations; not owned.
    virtual void SetCadastroContribuintes(CadastroContribuintes *cadastro) = 0;
    virtual void SetCadastroConjuges(CadastroConjuges *cadastro) = 0;
    virtual void SetCadastroRendPJ(CadastroRendPJ *cadastro) = 0;
    virtual void SetCadastroDependentes(CadastroDependentes *cadastro) = 0;
    virtual void SetCadastroAlimentandos(CadastroAlimentandos *cadastro) = 0;
    virtual void SetCadastroBens(CadastroBens *cadastro) = 0;
    virtual void SetCadastroEleicoes(CadastroEleicoes *cadastro) = 0;
    virtual void SetCadastroDividas(CadastroDividas *cadastro) = 0;
    virtual void SetCadastroRendimentosPFExterior(CadastroRendimentosPFExterior *cadastro) = 0;
    virtual void SetCadastroRendImpostoPago(CadastroRendImpostoPago *cadastro) = 0;
    virtual void SetCadastroPagamentos(CadastroPagamentos *cadastro) = 0;
    // The seven itemised income lists share one registry; each setter keeps its own
    // reference, and none is handed to a declaration.
    virtual void SetCadastroRendEspecificacoes1(CadastroRendEspecificacoes *cadastro) = 0;
    virtual void SetCadastroRendEspecificacoes2(CadastroRendEspecificacoes *cadastro) = 0;
    virtual void SetCadastroRendEspecificacoes3(CadastroRendEspecificacoes *cadastro) = 0;
    virtual void SetCadastroRendEspecificacoes4(CadastroRendEspecificacoes *cadastro) = 0;
    virtual void SetCadastroRendEspecificacoes5(CadastroRendEspecificacoes *cadastro) = 0;
    virtual void SetCadastroRendEspecificacoes6(CadastroRendEspecificacoes *cadastro) = 0;
    virtual void SetCadastroRendEspecificacoes7(CadastroRendEspecificacoes *cadastro) = 0;
    virtual void SetCadastroRendLucrosDividendos(CadastroRendLucrosDividendos *cadastro) = 0;
    virtual void SetCadastroRendaVariavel(CadastroRendaVariavel *cadastro) = 0;
    virtual void SetCadastroRendaVariavelPlanilha(CadastroRendaVariavelPlanilha *cadastro) = 0;
    virtual void SetCadastroGanhosCapital(CadastroGanhosCapital *cadastro) = 0;
    virtual void SetCadastroVariacaoCambial(CadastroVariacaoCambial *cadastro) = 0;
    virtual void SetCadastroRendIsentosNaoTributaveis(CadastroRendIsentosNaoTributaveis *cadastro) = 0;
    virtual void SetCadastroRendTribExclusiva(CadastroRendTribExclusiva *cadastro) = 0;
    virtual void SetCadastroIdentificacaoAR(CadastroIdentificacaoAR *cadastro) = 0;
    virtual void SetCadastroReceitasDespesasAR(CadastroReceitasDespesasAR *cadastro) = 0;
    virtual void SetCadastroReceitasDespesasExteriorAR(CadastroReceitasDespesasExteriorAR *cadastro) = 0;
    virtual void SetCadastroRebanhoAR(CadastroRebanhoAR *cadastro) = 0;
    virtual void SetCadastroBensAR(CadastroBensAR *cadastro) = 0;
    virtual void SetCadastroDividasAR(CadastroDividasAR *cadastro) = 0;
    virtual void SetCadastroResultadoAR(CadastroResultadoAR *cadastro) = 0;
    virtual void SetCadastroInventariantes(CadastroInventariantes *cadastro) = 0;
};

} // namespace zirk
