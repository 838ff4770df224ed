#pragma once

#include "base/text/NumeroTexto.h"
#include "gui/controls/FocoDevolvido.h"
#include "gui/controls/TBevelLabel.h"
#include "gui/sheets/kit/FichaListaBase.h"
#include "gui/sheets/kit/LigacaoCampos.h"
#include "gui/sheets/kit/TotalDe.h"
#include "model/kit/IteradorItens.h"

#include <QApplication>

#include <functional>
#include <memory>
#include <vector>

namespace zirk {

// The facade's operations on one list family, as a list sheet uses them: those of the family's door
// (Da, IFachadaZirk::Lista), of which a sheet may replace one with a call of its own (the dependants'
// removal, which takes their foreign-currency items with them).
template<class T> struct OperacoesLista
{
    using Iterador = IIteradorItens<T>;
    template<class... A> using Operacao = std::function<void(IFachadaZirk &, const IdDeclaracao &, A...)>;

    std::function<std::shared_ptr<Iterador>(IFachadaZirk &, const IdDeclaracao &, int)> recuperar;
    Operacao<std::unique_ptr<T>> incluir;
    Operacao<T *> atualizar;
    Operacao<> salvar;
    Operacao<T *> excluir;
    Operacao<int> mudarOrdenacao = nullptr;

    // The operations of the family of registry C, on the list that `chave` names for a family kept
    // as several (the holder's or the dependants' incomes).
    template<class C, class... Chave> static OperacoesLista Da(Chave... chave)
    {
        return Pela([chave...](IFachadaZirk &f, const IdDeclaracao &id) { return f.Lista<C>(id, chave...); });
    }

    // The operations of the door that `porta(fachada, id)` opens at each call (a rural list takes the
    // set shown at that moment); the ordering where the registry offers one.
    template<class Porta> static OperacoesLista Pela(Porta porta)
    {
        using PortaAberta
            = decltype(porta(std::declval<IFachadaZirk &>(), std::declval<const IdDeclaracao &>()));
        OperacoesLista operacoes;
        // A list in one fixed order (the countries abroad) is shown in it whatever the sheet asks.
        operacoes.recuperar = [porta](IFachadaZirk &f, const IdDeclaracao &id, int ordem) {
            if constexpr (PortaAberta::EmOrdemPedida)
                return std::shared_ptr<Iterador>(porta(f, id).Recuperar(ordem));
            else
                return std::shared_ptr<Iterador>(porta(f, id).Recuperar());
        };
        operacoes.incluir = [porta](IFachadaZirk &f, const IdDeclaracao &id, std::unique_ptr<T> item) {
            porta(f, id).Incluir(std::move(item));
        };
        operacoes.atualizar = [porta](IFachadaZirk &f, const IdDeclaracao &id, T *item) {
            porta(f, id).Atualizar(item);
        };
        operacoes.salvar = [porta](IFachadaZirk &f, const IdDeclaracao &id) {
            porta(f, id).Salvar();
        };
        operacoes.excluir = [porta](IFachadaZirk &f, const IdDeclaracao &id, T *item) {
            porta(f, id).Excluir(item);
        };
        if constexpr (PortaAberta::Ordenavel)
            operacoes.mudarOrdenacao = [porta](IFachadaZirk &f, const IdDeclaracao &id, int ordem) {
                porta(f, id).MudarOrdenacao(ordem);
            };
        return operacoes;
    }
};

// A sheet that shows one item of a list at a time. It walks the list with the navigator, starts a
// new item that joins the list with its first edit (an untouched one is never in the list, its
// totals or the file), deletes after a question, stores
// every edit in the item and writes the whole list through the facade when the user moves on or
// leaves the sheet, keeps the totals, orders and searches the list, and opens on a pending item with
// its field focused. A sheet gives the family's operations, binds its fields in `campos` and adds
// only what is its own.
template<class T> class FichaLista : public FichaListaBase
{
public:
    // Ordering modes of the facade.
    static constexpr int OrdemAtual = 1;
    static constexpr int OrdemArquivo = 0;
    static constexpr int OrdemCodigo = 2;

    FichaLista(const ContextoFicha &contexto, OperacoesLista<T> operacoes, DescricaoLista descricao,
               QWidget *pai = nullptr)
        : FichaListaBase(contexto, std::move(descricao), pai)
        , campos([this] { return m_atual; }, [this] { Editado(); }, Mensagens(), Recusas())
        , m_operacoes(operacoes)
    {
        campos.SemConferirIntocado([this] { return Inserindo(); });
    }

    // A list the preference orders by code opens on its first item in that order.
    void Carregar(const IdDeclaracao &id) override
    {
        Abrir(id);
        if (Descricao().ordemPorItem) {
            const bool porCodigo = !(Configuracao().*Descricao().ordemPorItem)();
            if (porCodigo && !rbCodigo()->isChecked()) {
                Reordenar(true);
                if (!m_novo)
                    m_atual = m_iterador->Primeiro();
            }
        }
        Mostrar();
        AtualizarTotais();
    }

    void CarregarPendencia(const IdDeclaracao &id, const Pendencia &pendencia) override
    {
        Carregar(id);
        if (pendencia.Item >= 1 && pendencia.Item <= m_iterador->Quantidade()) {
            Largar();
            m_atual = m_iterador->GetItem(pendencia.Item - 1);
        }
        Mostrar();
        FocarCampoPendente(pendencia, campos.CamposPendentes());
    }

    void Salvar() override
    {
        if (GetModificado())
            SalvarAtual();
        else
            Largar();
        SetModificado(false);
    }

    // A new item left untouched is forgotten.
    void AoDesativar() override { Largar(); }

    void Navegar(TZirkNavigator::TNavigateBtn botao) override
    {
        switch (botao) {
        case TZirkNavigator::nbFirst:
            Primeiro();
            break;
        case TZirkNavigator::nbPrior:
            Anterior();
            break;
        case TZirkNavigator::nbNext:
            SalvarSeModificado();
            if (m_novo)
                Largar();
            else if (m_iterador->TemProximo(m_atual))
                m_atual = m_iterador->Proximo(m_atual);
            break;
        case TZirkNavigator::nbLast:
            SalvarSeModificado();
            if (m_iterador->Quantidade() > 0 && !m_novo)
                m_atual = m_iterador->Ultimo();
            break;
        case TZirkNavigator::nbInsert:
            SalvarSeModificado();
            Inserir();
            break;
        case TZirkNavigator::nbDelete:
            Excluir();
            break;
        default:
            return;
        }
        Mostrar();
    }

    // Called after every Tab (and Enter): a Tab that took the focus out of the item
    // (FichaListaBase::OrdemDosCampos) walks on to the next item, or to a new one after the last. Out of an
    // item the person has just typed as a new one, it starts another new item: the item typed has its
    // place in the list's order by now (by code, before stored ones), and a person typing on would type the
    // next item over the stored item shown after it.
    void AoPressionarTab() override
    {
        if (!SaiuDoItem())
            return;
        // A value refused in the item stands, told once: the item is not left for another, and the keyboard
        // goes back to the refused field, its text selected.
        if (QWidget *recusado = Recusas().Campo()) {
            VoltarAoCampo(recusado);
            return;
        }
        const bool proximo = m_atual != m_digitado && m_iterador->TemProximo(m_atual);
        Navegar(proximo ? TZirkNavigator::nbNext : TZirkNavigator::nbInsert);
        // The item walked to takes the keys typed next in its first field, whatever control the Tab
        // left the item for (the navigator, the ordering). A walk the sheet held back, giving the focus
        // to one of the item's fields (a question answered "Não"), leaves it there.
        // While a box the walk showed gives the window its activation back, the focus is the window's own
        // focus child.
        const QWidget *foco = QApplication::focusWidget();
        if (!foco || foco->window() != window())
            foco = window()->focusWidget();
        if (EhCampo(foco))
            return;
        if (QWidget *primeiro = GetPrimeiroControle())
            DevolverFocoAoCampo(*primeiro, Qt::TabFocusReason);
    }

    T *Atual() const { return m_atual; }
    bool Inserindo() const override { return m_novo != nullptr; }
    // The items the sheet walks: those of the list and the new one being typed.
    int Quantidade() const { return (m_iterador ? m_iterador->Quantidade() : 0) + (m_novo ? 1 : 0); }
    QWidget *ControleDe(const std::string &rotulo) const { return campos.ControleDe(rotulo); }

protected:
    // Shows `total` of the facade in the label, refreshed with every edit.
    void Total(TBevelLabel *rotulo, TotalLista total) { m_totais.emplace_back(rotulo, std::move(total)); }

    // The sheet's own loading (its boxes), what it shows beside the bound fields, and what a new item
    // starts with.
    virtual void PreencherCaixas() { }
    virtual void MostrarProprio(const T &) { }
    virtual void AoInserir(T &) { }
    // A new item, for a family whose items are made with something of the declaration; a family
    // without a default constructor always gives its own.
    virtual std::unique_ptr<T> NovoItem() const
    {
        if constexpr (std::is_default_constructible_v<T>)
            return std::make_unique<T>();
        else
            return nullptr;
    }

    // Stores the item shown and writes the whole list; a new item left untouched elsewhere is
    // dropped first.
    void SalvarAtual()
    {
        if (m_novo && m_novo != m_atual)
            Largar();
        if (m_atual && m_atual != m_novo)
            m_operacoes.atualizar(Fachada(), m_id, m_atual);
        m_operacoes.salvar(Fachada(), m_id);
        SetModificado(false);
    }

    // The new item shows after the last one.
    void Mostrar()
    {
        // Another item shown: the one typed as new is a stored item like the others from now on.
        if (m_atual != m_digitado)
            m_digitado = nullptr;
        if (!m_atual)
            return;
        campos.Mostrar(*m_atual);
        const int numero = m_atual == m_novo ? Quantidade() : m_iterador->GetIndice(m_atual) + 1;
        MostrarNumero(numero, Quantidade());
        MostrarProprio(*m_atual);
    }

    void AtualizarTotais()
    {
        for (const auto &[rotulo, total] : m_totais)
            rotulo->SetTexto(NumeroTexto::FormatarNumero(total(Fachada(), m_id), 2));
    }

    const IdDeclaracao &Id() const { return m_id; }

    // A change of the item shown made by the sheet itself, followed as an edit of a field.
    void Editar(const std::function<void(T &)> &passo)
    {
        if (!m_atual)
            return;
        passo(*m_atual);
        Editado();
    }

    LigacaoCampos<T> campos;

private:
    void Abrir(const IdDeclaracao &id)
    {
        m_id = id;
        m_novo = nullptr;
        m_digitado = nullptr;
        m_pendente.reset();
        m_atual = nullptr;
        PreencherCaixas();
        m_iterador = m_operacoes.recuperar(Fachada(), id, OrdemAtual);
        if (m_iterador->Quantidade() < 1)
            Inserir();
        else
            m_atual = m_iterador->Primeiro();
    }

    void Editado()
    {
        // An edited new item joins the list, an item like the others.
        if (m_novo && m_atual == m_novo) {
            m_operacoes.incluir(Fachada(), m_id, std::move(m_pendente));
            m_novo = nullptr;
            MostrarNumero(m_iterador->GetIndice(m_atual) + 1, Quantidade());
        }
        m_operacoes.atualizar(Fachada(), m_id, m_atual);
        SetModificado(true);
        AtualizarTotais();
    }

    void SalvarSeModificado()
    {
        if (GetModificado())
            SalvarAtual();
    }

    void Primeiro()
    {
        if (GetModificado())
            SalvarAtual();
        else
            Largar();
        if (m_iterador->Quantidade() == 0)
            Inserir();
        else
            m_atual = m_iterador->Primeiro();
    }

    // From an untouched new item, prior drops it and shows the last one.
    void Anterior()
    {
        SalvarSeModificado();
        if (m_novo) {
            if (m_iterador->Quantidade() > 0)
                Largar();
            return;
        }
        if (m_iterador->TemAnterior(m_atual))
            m_atual = m_iterador->Anterior(m_atual);
    }

    // The new item is the sheet's until its first edit puts it in the list.
    void Inserir()
    {
        if (m_novo)
            return;
        m_pendente = NovoItem();
        AoInserir(*m_pendente);
        m_novo = m_pendente.get();
        m_atual = m_novo;
        m_digitado = m_novo;
        SetModificado(false);
    }

    // Forgets an untouched new item; the last item of the list shows in its place (none when the
    // list is empty). Gives what shows.
    T *Largar()
    {
        if (!m_novo)
            return m_atual;
        const bool atual = m_atual == m_novo;
        m_novo = nullptr;
        m_pendente.reset();
        if (atual)
            m_atual = m_iterador->Quantidade() > 0 ? m_iterador->Ultimo() : nullptr;
        return m_atual;
    }

    void Excluir()
    {
        if (!m_atual || (m_novo && m_iterador->Quantidade() == 0))
            return;
        if (Mensagens().Confirmar(Descricao().perguntaExcluir) != ResultadoModal::Sim)
            return;
        if (m_novo)
            Largar();
        else
            m_atual = Descartar(m_atual);
        if (!m_atual)
            Inserir();
        // The deletion is still to be written, also when a new item took the place of the last one.
        SetModificado(true);
        AtualizarTotais();
    }

    // Removes an item of the list and gives the one to show in its place: the following one, else
    // the preceding one, else none.
    T *Descartar(T *item)
    {
        T *seguinte = m_iterador->TemProximo(item) ? m_iterador->Proximo(item) : m_iterador->Anterior(item);
        if (item == m_atual)
            m_atual = seguinte;
        m_operacoes.excluir(Fachada(), m_id, item);
        SetModificado(true);
        return seguinte;
    }

    // The person's choice, kept as the preference; the item shown stays.
    void Ordenar(bool porCodigo) override
    {
        if (Descricao().setOrdemPorItem)
            (Configuracao().*Descricao().setOrdemPorItem)(!porCodigo);
        Reordenar(porCodigo);
        Mostrar();
    }

    void Reordenar(bool porCodigo)
    {
        MostrarOrdem(porCodigo);
        m_operacoes.mudarOrdenacao(Fachada(), m_id, porCodigo ? OrdemCodigo : OrdemArquivo);
    }

    void PesquisarNumero() override
    {
        const auto numero = NumeroTexto::TextoParaInteiro(ePesquisar()->text().toStdString());
        const long long posicao = numero ? *numero - 1 : -1;
        if (posicao < 0 || posicao >= m_iterador->Quantidade())
            return;
        Largar();
        m_atual = m_iterador->GetItem(static_cast<int>(posicao));
        Mostrar();
    }

    // The first item of the picked kind, in the present order; a kind that no item has is a notice.
    void PesquisarCodigo(int linha) override
    {
        const std::string codigo = gbPesquisa()->GetCell(linha, 0).substr(0, 2);
        try {
            if constexpr (requires { m_atual->ValidarCodigo(codigo, this->Tabelas()); })
                if (m_atual)
                    m_atual->ValidarCodigo(codigo, this->Tabelas());
            auto busca = std::dynamic_pointer_cast<IIteradorBusca<T>>(m_iterador);
            if (T *achado = busca ? busca->BuscarPorCodigo(codigo) : nullptr) {
                Largar();
                m_atual = achado;
                Mostrar();
            }
        } catch (const Ezirk &aviso) {
            Mensagens().MostrarAtencao("%s", {std::string(aviso.what())});
            DevolverFocoAoCampo(*gbPesquisa());
        }
    }

    OperacoesLista<T> m_operacoes;
    IdDeclaracao m_id;
    std::shared_ptr<typename OperacoesLista<T>::Iterador> m_iterador;
    T *m_atual = nullptr;
    // The item inserted and not yet edited, held here until its first edit.
    std::unique_ptr<T> m_pendente;
    T *m_novo = nullptr;
    // The item shown since it was inserted: new, or typed since and in the list already.
    T *m_digitado = nullptr;
    std::vector<std::pair<TBevelLabel *, TotalLista>> m_totais;
};

} // namespace zirk
