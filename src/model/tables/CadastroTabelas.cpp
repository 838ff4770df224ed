/*
 * Answers whether a code belongs to a reference table, throwing ElementoTabelaInvalidoException
 * when it does not. The public checks come down to two searches: one stops at the first match, the
 * other runs through the children of each occupation group. Both move the iterator they are given
 * and do not rewind it.
 */
#include "model/tables/CadastroTabelas.h"

#include "base/text/Texto.h"
#include "model/tables/ElementoTabelaComposite.h"

namespace zirk {

namespace {

// Stops at the first row with the code.
template<class T> bool Contem(IIteradorSequencial<T> &tabela, const std::string &codigo)
{
    // The search starts at the cursor and leaves it just past the match, so a second search on the
    // same iterator misses the earlier rows.
    while (tabela.TemProximo())
        if (tabela.Proximo()->GetCodigo() == codigo)
            return true;
    return false;
}

// Walks to the end whatever it finds, so every children iterator ends in the same place.
bool ContemAteOFim(IIteratorTabela &tabela, const std::string &codigo)
{
    bool achou = false;
    // Proximo must stay on the left of ||: with achou first, a match would stop the cursor from
    // advancing and the loop would not end.
    while (tabela.TemProximo())
        achou = tabela.Proximo()->GetCodigo() == codigo || achou;
    return achou;
}

} // namespace

CadastroTabelas::CadastroTabelas(std::shared_ptr<IRepositorioTabelas> repositorio)
    : m_repositorio(std::move(repositorio))
{
    // Called through the member, because the parameter has been moved from and is null by now.
    m_repositorio->SetIgnorarErroChecksum(false);
}

void CadastroTabelas::VerificarElemento(const ElementoTabela &elemento, IIteratorTabela &tabela) const
{
    if (!Contem(tabela, elemento.GetCodigo()))
        throw ElementoTabelaInvalidoException();
}

void CadastroTabelas::VerificarElementoComposto(const ElementoTabela &elemento) const
{
    IteratorTabela grupos = ObterOcupacaoPrincipal();
    bool achou = false;
    while (grupos->TemProximo()) {
        auto *grupo = dynamic_cast<ElementoTabelaComposite *>(grupos->Proximo());
        // Rows that are not groups, or have no children, are skipped. The search stands before ||
        // so that it still runs after a match in an earlier group.
        if (grupo && grupo->GetFilhos())
            achou = ContemAteOFim(*grupo->GetFilhos(), elemento.GetCodigo()) || achou;
    }
    if (!achou)
        throw ElementoTabelaInvalidoException();
}

void CadastroTabelas::VerificarCodigo(const std::string &codigo, IIteratorTabela &tabela) const
{
    VerificarElemento(ElementoTabela(codigo, ""), tabela);
}

void CadastroTabelas::VerificarPais(const std::string &codigo) const
{
    VerificarCodigo(Texto::PreencherEsquerda(Texto::Aparar(codigo), 3, '0'), *ObterPaises());
}

void CadastroTabelas::VerificarRepresentacao(const Representacao &representacao,
                                             IIteratorRepresentacao &tabela) const
{
    if (!Contem(tabela, representacao.GetCodigo()))
        throw ElementoTabelaInvalidoException();
}

} // namespace zirk
