#pragma once

#include "model/declaration/IRepositorioDeclaracao.h"

#include <string>
#include <vector>

namespace zirk::teste {

// The declarations' repository answering with one declaration object and recording what was asked
// of it; the registries' setters are ignored.
class RepositorioDeclaracaoFalso : public IRepositorioDeclaracao
{
public:
    void SalvarDeclaracao(const IdDeclaracao &id) override
    {
        chamadas.push_back("Salvar " + id.GetIDDeclaracao());
    }
    bool PodeAbrirDeclaracao(const IdDeclaracao &) override { return true; }
    Declaracao *RecuperarDeclaracao(const IdDeclaracao &) override { return declaracao; }
    std::shared_ptr<IIteratorIdDeclaracao> RecuperarIdDeclaracoes() override { return nullptr; }
    IdDeclaracaoPtr BuscarIdDeclaracao(const std::string &chave) override
    {
        return chave == "7" ? std::make_shared<IdDeclaracao>("7") : nullptr;
    }
    void CopiarRepositorios(const IdDeclaracao &origem, const IdDeclaracao &destino) override
    {
        chamadas.push_back("Copiar " + origem.GetIDDeclaracao() + " " + destino.GetIDDeclaracao());
    }
    void LimparCache() override { chamadas.push_back("LimparCache"); }
    void ExcluirDeclaracao(const IdDeclaracao &id) override
    {
        chamadas.push_back("Excluir " + id.GetIDDeclaracao());
    }
    void ReservarDeclaracao(const IdDeclaracao &) override { }
    void ConfirmarReserva(const IdDeclaracao &) override { }
    void DesfazerReserva(const IdDeclaracao &) override { }
    void SetCadastroContribuintes(CadastroContribuintes *) override { }
    void SetCadastroConjuges(CadastroConjuges *) override { }
    void SetCadastroRendPJ(CadastroRendPJ *) override { }
    void SetCadastroDependentes(CadastroDependentes *) override { }
    void SetCadastroAlimentandos(CadastroAlimentandos *) override { }
    void SetCadastroBens(CadastroBens *) override { }
    void SetCadastroEleicoes(CadastroEleicoes *) override { }
    void SetCadastroDividas(CadastroDividas *) override { }
    void SetCadastroRendimentosPFExterior(CadastroRendimentosPFExterior *) override { }
    void SetCadastroRendImpostoPago(CadastroRendImpostoPago *) override { }
    void SetCadastroPagamentos(CadastroPagamentos *) override { }
    void SetCadastroRendEspecificacoes1(CadastroRendEspecificacoes *) override { }
    void SetCadastroRendEspecificacoes2(CadastroRendEspecificacoes *) override { }
    void SetCadastroRendEspecificacoes3(CadastroRendEspecificacoes *) override { }
    void SetCadastroRendEspecificacoes4(CadastroRendEspecificacoes *) override { }
    void SetCadastroRendEspecificacoes5(CadastroRendEspecificacoes *) override { }
    void SetCadastroRendEspecificacoes6(CadastroRendEspecificacoes *) override { }
    void SetCadastroRendEspecificacoes7(CadastroRendEspecificacoes *) override { }
    void SetCadastroRendLucrosDividendos(CadastroRendLucrosDividendos *) override { }
    void SetCadastroRendaVariavel(CadastroRendaVariavel *) override { }
    void SetCadastroRendaVariavelPlanilha(CadastroRendaVariavelPlanilha *) override { }
    void SetCadastroGanhosCapital(CadastroGanhosCapital *) override { }
    void SetCadastroVariacaoCambial(CadastroVariacaoCambial *) override { }
    void SetCadastroRendIsentosNaoTributaveis(CadastroRendIsentosNaoTributaveis *) override { }
    void SetCadastroRendTribExclusiva(CadastroRendTribExclusiva *) override { }
    void SetCadastroIdentificacaoAR(CadastroIdentificacaoAR *) override { }
    void SetCadastroReceitasDespesasAR(CadastroReceitasDespesasAR *) override { }
    void SetCadastroReceitasDespesasExteriorAR(CadastroReceitasDespesasExteriorAR *) override { }
    void SetCadastroRebanhoAR(CadastroRebanhoAR *) override { }
    void SetCadastroBensAR(CadastroBensAR *) override { }
    void SetCadastroDividasAR(CadastroDividasAR *) override { }
    void SetCadastroResultadoAR(CadastroResultadoAR *) override { }
    void SetCadastroInventariantes(CadastroInventariantes *) override { }

    Declaracao *declaracao = nullptr;
    std::vector<std::string> chamadas;
};

} // namespace zirk::teste
