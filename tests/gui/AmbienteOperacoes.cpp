/*
 * Stores declarations through the fixture's facade and lists them through a new one, so that a
 * test compares what is on disk and not what the first facade still holds. Both are assembled over
 * the same folder, disk and reference tables.
 */
#include "AmbienteOperacoes.h"

#include "facade/FabricaZirk.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "model/declaration/IIteratorIdDeclaracao.h"

#include <algorithm>

namespace zirk::teste {

// OutroPrograma uses `tabelas` and `ambiente`, so both must stay declared before `fachada`.
AmbienteOperacoes::AmbienteOperacoes()
    : fachada(OutroPrograma())
{
}

std::shared_ptr<FachadaZirk> AmbienteOperacoes::OutroPrograma() const
{
    auto nova
        = FabricaZirk::MontarFachada(ambiente.DirDados(), tabelas.Compartilhado(), {}, ambiente.Disco());
    return nova;
}

IdDeclaracao AmbienteOperacoes::Guardar(const std::string &cpf, const std::string &nome, bool completa,
                                        bool gerada, const std::string &recibo)
{
    IdDeclaracao id(cpf);
    id.SetCPF(cpf);
    id.SetNome(nome);
    id.SetCompleta(completa);
    id.SetGerada(gerada);
    id.SetRecibo(recibo);
    fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id);
    fachada->Cadastro<CadastroDeclaracoes>().SalvarDeclaracao(id);
    fachada->Cadastro<CadastroDeclaracoes>().LimparReferenciasRepositorio();
    return id;
}

std::vector<std::string> AmbienteOperacoes::Guardadas() const
{
    std::vector<std::string> chaves;
    auto ids = OutroPrograma()->Cadastro<CadastroDeclaracoes>().RecuperarIdDeclaracoes();
    // No list at all gives an empty result.
    for (int i = 0; ids && i < ids->Quantidade(); ++i)
        chaves.push_back(ids->GetItem(i)->GetIDDeclaracao());
    // Sorted so that expectations do not depend on the order in which the folder is listed.
    std::sort(chaves.begin(), chaves.end());
    return chaves;
}

std::vector<std::string> AmbienteOperacoes::Mensagens()
{
    // The requests accumulate during the test; clearing `mensagens->pedidos` starts a new count.
    std::vector<std::string> textos;
    for (const PedidoMensagem &pedido : mensagens->pedidos)
        textos.push_back(pedido.texto);
    return textos;
}

} // namespace zirk::teste
