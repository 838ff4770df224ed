#pragma once

#include "model/declaration/IRepositorioRendTribExclusiva.h"
#include "model/declaration/NaDeclaracao.h"
#include "model/declaration/RendTribExclusiva.h"

namespace zirk {

class CadastroRendTribExclusiva : public CadastroRegistro<RendTribExclusiva>
{
public:
    explicit CadastroRendTribExclusiva(std::shared_ptr<IRepositorioRendTribExclusiva> repositorio)
        : CadastroRegistro(std::move(repositorio))
    {
    }

    bool PodeAbrirDeclaracao(const IdDeclaracao &id) { return GetRepositorio().PodeAbrirDeclaracao(id); }
    void Validar(const IdDeclaracao &id, ListaPendencias &pendencias) { Recuperar(id)->Validar(pendencias); }

    // What the declaration counts as exclusively taxed beside the lines it takes on its own: the
    // foreign-currency gains, the financial investments and the other incomes.
    double CalcularTotalRendTribExclusiva(const IdDeclaracao &id)
    {
        const RendTribExclusiva &registro = *Recuperar(id);
        return registro.ObterMoedaEstrangeira() + registro.ObterMoedaEspecie()
            + registro.GetRendAplicacoesFinanceiras() + registro.GetOutros();
    }
};

// The incomes taxed at source of the complete model.
template<> struct NaDeclaracao<CadastroRendTribExclusiva>
{
    static constexpr Modelos Guardada = Modelos::Completa;
    static constexpr Modelos Verificada = Modelos::Completa;
    static constexpr EtapaVerificacao Etapa = EtapaVerificacao::Rendimentos;
    static void Salvar(CadastroRendTribExclusiva &cadastro, const IdDeclaracao &id) { cadastro.Salvar(id); }
    static void Recuperar(CadastroRendTribExclusiva &cadastro, const IdDeclaracao &id)
    {
        cadastro.Recuperar(id);
    }
    static void Verificar(CadastroRendTribExclusiva &cadastro, const VerificacaoDaParte &v)
    {
        v.NaFicha(RendTribExclusiva::Ficha, [&] { cadastro.Validar(v.id, v.pendencias); });
    }
};

} // namespace zirk
