#pragma once

#include "model/declaration/IRepositorioRendIsentosNaoTributaveis.h"
#include "model/declaration/NaDeclaracao.h"
#include "model/declaration/RendIsentosNaoTributaveis.h"

namespace zirk {

class CadastroRendIsentosNaoTributaveis : public CadastroRegistro<RendIsentosNaoTributaveis>
{
public:
    explicit CadastroRendIsentosNaoTributaveis(
        std::shared_ptr<IRepositorioRendIsentosNaoTributaveis> repositorio)
        : CadastroRegistro(std::move(repositorio))
    {
    }

    void Validar(const IdDeclaracao &id, ListaPendencias &pendencias) { Recuperar(id)->Validar(pendencias); }
};

// The exempt incomes of the complete model.
template<> struct NaDeclaracao<CadastroRendIsentosNaoTributaveis>
{
    static constexpr Modelos Guardada = Modelos::Completa;
    static constexpr Modelos Verificada = Modelos::Completa;
    static constexpr EtapaVerificacao Etapa = EtapaVerificacao::Rendimentos;
    static void Salvar(CadastroRendIsentosNaoTributaveis &cadastro, const IdDeclaracao &id)
    {
        cadastro.Salvar(id);
    }
    static void Recuperar(CadastroRendIsentosNaoTributaveis &cadastro, const IdDeclaracao &id)
    {
        cadastro.Recuperar(id);
    }
    static void Verificar(CadastroRendIsentosNaoTributaveis &cadastro, const VerificacaoDaParte &v)
    {
        v.NaFicha(RendIsentosNaoTributaveis::Ficha, [&] { cadastro.Validar(v.id, v.pendencias); });
    }
};

} // namespace zirk
