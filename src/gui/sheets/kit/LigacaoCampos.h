#pragma once

#include "base/messages/TMsgErro.h"
#include "gui/common/GuardaExcecoes.h"
#include "gui/controls/FocoDevolvido.h"
#include "gui/sheets/kit/CampoFicha.h"
#include "gui/sheets/kit/ERecusaAvisada.h"
#include "gui/sheets/kit/FiltroSaida.h"
#include "gui/sheets/kit/RecusasDaFicha.h"
#include "gui/sheets/kit/TFrameGenerico.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

namespace zirk {

// The fields of a sheet bound to the item it shows. It is the one place where a field's signals
// reach the item and where a field is checked when the user leaves it: a step that changes the item
// is followed by the field's own rules and by AoEditar (the sheet stores the item and marks itself
// modified); a refusal shows the field's message, and a refused leaving gives the focus back. Nothing
// that a step raises goes further than its message.
//
// A line or a money field reaches the item as it is typed, and every field is checked as it is left: a
// value its check refuses is taken back out of the item, which holds again what it held before the
// field was typed into, whatever the field's leaving did to it before the check spoke, however the sheet
// is left next (Tab, the tree, a command, the closing). The field keeps showing the value, to be
// corrected; its next check reads it again. The refusal stands in the sheet's RecusasDaFicha until the
// field is accepted or another item is shown, so that the sheet, left for another, stays.
template<class T> class LigacaoCampos
{
public:
    using Campo = CampoFicha<T>;

    // `atual` gives the item shown, or nullptr; `aoEditar` follows every change of it. The refusals
    // show through `mensagens` and stand in `recusas`, the sheet's.
    LigacaoCampos(std::function<T *()> atual, std::function<void()> aoEditar, TMsgErro mensagens,
                  RecusasDaFicha &recusas)
        : m_atual(std::move(atual))
        , m_aoEditar(std::move(aoEditar))
        , m_mensagens(std::move(mensagens))
        , m_recusas(recusas)
        , m_filtro(std::make_unique<FiltroSaida>([this](QWidget *controle) { Sair(controle); },
                                                 [this](QWidget *controle) { Entrar(controle); }))
    {
    }

    // A field once bound: what it may still be given are the rules that follow each change of it. Its check
    // and its steps are those it was bound with, for the binding watches the control by them.
    class Ligado
    {
    public:
        explicit Ligado(Campo &campo)
            : m_campo(campo)
        {
        }
        Ligado &Depois(std::function<void(T &)> passo)
        {
            m_campo.Depois(std::move(passo));
            return *this;
        }

    private:
        Campo &m_campo;
    };

    // A field checked as it is left says what its item holds, to be put back when the check refuses;
    // one that does not is a fault of the sheet, told as the sheet is made.
    Ligado Ligar(Campo campo)
    {
        if (campo.sair && !campo.lembrar && !campo.mantemRecusado)
            throw std::logic_error("O campo \"" + campo.rotulo + "\" ("
                                   + campo.controle->objectName().toStdString()
                                   + ") é conferido ao sair sem o valor a devolver se for recusado.");
        m_campos.push_back(std::make_unique<Campo>(std::move(campo)));
        Campo *ligado = m_campos.back().get();
        // A step of the control's own refused with a box (a whole code typed that has no row) leaves its
        // text selected, for the correction typed at once to replace it; the person has been told of that
        // text, as a refused leaving tells it.
        if (ligado->ligar)
            ligado->ligar(&m_contexto, [this, ligado](const typename Campo::Passo &passo) {
                Lembrar(*ligado);
                Executar(*ligado, passo, [this, ligado] {
                    SelecionarTextoDoCampo(*ligado->controle);
                    MarcarRecusado(*ligado->controle, Conteudo(ligado->controle));
                });
            });
        if (ligado->sair || ligado->gravar || ligado->entrar)
            m_filtro->Observar(ligado->controle);
        if (ligado->sair)
            m_recusas.Conferir(*ligado->controle);
        return Ligado(*ligado);
    }

    // Every field shows the item, without its signals reaching the item. A refusal told before is no
    // more: a text typed again into the item shown anew is told again as it is left.
    void Mostrar(const T &item)
    {
        m_lembrados.clear();
        Esquecer();
        for (const auto &campo : m_campos) {
            campo->mostrar(item);
            m_mostrados[campo.get()] = Conteudo(campo->controle);
        }
    }

    // While `intocado` holds (a list's new item nobody has typed into yet), a field left as it was shown
    // checks nothing: a person only passing through it, or through the sheet, is told nothing and held
    // nowhere.
    void SemConferirIntocado(std::function<bool()> intocado) { m_intocado = std::move(intocado); }

    // The control of a pending issue's field label, nullptr when no field has it.
    QWidget *ControleDe(const std::string &rotulo) const
    {
        for (const auto &campo : m_campos)
            if (campo->rotulo == rotulo)
                return campo->controle;
        return nullptr;
    }

    TFrameGenerico::CamposPendencia CamposPendentes() const
    {
        TFrameGenerico::CamposPendencia campos;
        for (const auto &campo : m_campos)
            if (!campo->rotulo.empty())
                campos.emplace_back(campo->rotulo, campo->controle);
        return campos;
    }

    // Puts the focus back on a field whose leaving a check turned back without refusing it (a value
    // replaced and told), before its box shows: the keys typed next belong to that field.
    void Devolver(QWidget *controle) { m_filtro->Devolver(controle); }

    // Runs the check of a field's leaving as the user leaving it would; returns whether it passed.
    bool Conferir(QWidget *controle) { return Sair(controle); }

private:
    void Entrar(QWidget *controle)
    {
        Campo *campo = CampoDe(controle);
        if (campo && campo->entrar)
            campo->entrar();
    }

    bool Sair(QWidget *controle)
    {
        Campo *campo = CampoDe(controle);
        if (!campo || !(campo->sair || campo->gravar))
            return true;
        if (m_intocado && m_intocado() && Conteudo(campo->controle) == m_mostrados[campo])
            return true;
        if (!campo->sair) {
            Gravar(*campo);
            return true;
        }
        // A sheet left with a field showing what the item held as it was shown refuses nothing there: nobody
        // typed a value to be refused (a code of last year's table no longer in this year's is the pending
        // list's to tell), and a refused text typed back to that value is taken; a warning of its check is
        // told as ever. Going on to another field of the sheet checks it whole, as the person walks the
        // sheet.
        if (ComoMostrado(*campo) && ForaDaFicha(*campo->controle, QApplication::focusWidget())) {
            Executar(*campo, campo->sair, {}, Dizer::Avisos);
            Aceitar(*campo);
            if (m_recusado == campo->controle)
                Esquecer();
            Gravar(*campo);
            return true;
        }
        // A person is told of a refusal once: the program moving the focus out of the fields to save
        // the sheet after a refusal, with nothing changed in the field since, runs its check without a
        // box and lets the sheet go; what the check refused stays unstored. Going on to another control of
        // the sheet, whichever binding holds it (a second Tab), is checked again and told again: the field
        // keeps the keyboard for as long as it shows a value refused.
        const QString conteudo = Conteudo(campo->controle);
        QWidget *destino = QApplication::focusWidget();
        const bool paraOutroCampo
            = destino && destino != campo->controle && !ForaDaFicha(*campo->controle, destino);
        Retomar(*campo);
        // What the item holds before the check runs, whatever the leaving's own steps store before it speaks.
        Lembrar(*campo);
        if (m_recusado == campo->controle && m_conteudoRecusado == conteudo && !paraOutroCampo) {
            // A question the check asked and the person answered "Não" is not asked again for the same
            // text: the value stays refused, unstored, as it was told.
            if (m_recusadoPeloPasso) {
                DesfazerRecusado(*campo);
                return true;
            }
            // Still refused, it stays told: a command that leaves the sheet twice (storing it, then
            // closing the declaration) tells it no more than once.
            if (Executar(
                    *campo, campo->sair, [&] { DesfazerRecusado(*campo); }, Dizer::Nada)) {
                Aceitar(*campo);
                Esquecer();
                Gravar(*campo);
            }
            return true;
        }
        // The focus is back on the refused control before its message shows: keys typed ahead of the
        // box, and those that come as it closes, belong to that control and never to the next one.
        const bool aceito = Executar(*campo, campo->sair, [&] {
            DesfazerRecusado(*campo);
            m_filtro->Devolver(campo->controle);
            MarcarRecusado(*campo->controle, conteudo);
        });
        if (!aceito) {
            m_filtro->Devolver(campo->controle);
            return false;
        }
        Aceitar(*campo);
        if (m_recusado == campo->controle)
            Esquecer();
        Gravar(*campo);
        return true;
    }

    // What the field stores as it is left, its value accepted; a failure of it is told, and refuses nothing.
    void Gravar(Campo &campo)
    {
        if (campo.gravar)
            Executar(campo, campo.gravar);
    }

    // What the item held of a line before its first edit since it was last shown or accepted, and
    // whether the item holds it again (its text refused) while the line still shows the text.
    struct Lembrado
    {
        const T *item = nullptr;
        typename Campo::Passo devolver;
        bool devolvido = false;
    };

    // Before a line's edit reaches the item: what the item holds of it, unless an earlier edit of the
    // same item is remembered already.
    void Lembrar(const Campo &campo)
    {
        const T *item = m_atual();
        if (!campo.lembrar || !item)
            return;
        Lembrado &lembrado = m_lembrados[&campo];
        if (lembrado.item != item)
            lembrado = {item, campo.lembrar(*item), false};
        lembrado.devolvido = false;
    }

    // The text a refusal took out of the item goes back in, so that the check reads what the line shows. A
    // field stored only as it is left (a date, a code) has no such text: its check reads the control.
    void Retomar(Campo &campo)
    {
        const auto lembrado = m_lembrados.find(&campo);
        if (!campo.digitado || lembrado == m_lembrados.end() || !lembrado->second.devolvido
            || lembrado->second.item != m_atual())
            return;
        lembrado->second.devolvido = false;
        Executar(campo, campo.digitado, {}, Dizer::Nada);
    }

    // A refused text leaves the item: it holds what it held before the typing.
    void DesfazerRecusado(Campo &campo)
    {
        const auto lembrado = m_lembrados.find(&campo);
        if (lembrado == m_lembrados.end() || lembrado->second.item != m_atual())
            return;
        lembrado->second.devolvido = true;
        Executar(campo, lembrado->second.devolver, {}, Dizer::Nada);
    }

    void Aceitar(const Campo &campo) { m_lembrados.erase(&campo); }

    void MarcarRecusado(QWidget &controle, const QString &conteudo)
    {
        m_recusado = &controle;
        m_conteudoRecusado = conteudo;
        m_recusadoPeloPasso = m_recusaDoPasso;
        m_recusas.Marcar(controle);
    }

    void Esquecer()
    {
        m_recusas.Desmarcar(m_recusado);
        m_recusado = nullptr;
        m_conteudoRecusado.clear();
        m_recusadoPeloPasso = false;
    }

    // Whether the field shows what it showed as the item was shown; a control with no text never does.
    bool ComoMostrado(const Campo &campo) const
    {
        const auto mostrado = m_mostrados.find(&campo);
        return Textual(campo.controle) && mostrado != m_mostrados.end()
            && Conteudo(campo.controle) == mostrado->second;
    }

    // Whether the focus leaving the control goes out of its sheet (to the tree, a menu, the sheet itself as
    // it is left), or out of its window where the control is no sheet's (a dialog's).
    static bool ForaDaFicha(const QWidget &controle, const QWidget *destino)
    {
        const QWidget *ficha = controle.window();
        for (const QWidget *acima = controle.parentWidget(); acima; acima = acima->parentWidget())
            if (qobject_cast<const TFrameGenerico *>(acima)) {
                ficha = acima;
                break;
            }
        return !destino || destino == ficha || !ficha->isAncestorOf(destino);
    }

    static bool Textual(const QWidget *controle)
    {
        return qobject_cast<const QLineEdit *>(controle) || qobject_cast<const QPlainTextEdit *>(controle);
    }

    // What the control holds as the user sees it, to tell whether anything was typed since a refusal.
    static QString Conteudo(const QWidget *controle)
    {
        // A money field shows its value as typed or formatted: the value is what it holds.
        if (const auto *moeda = qobject_cast<const TCurrencyEdit *>(controle))
            return QString::number(moeda->Value(), 'f', 2);
        if (const auto *linha = qobject_cast<const QLineEdit *>(controle))
            return linha->text();
        if (const auto *texto = qobject_cast<const QPlainTextEdit *>(controle))
            return texto->toPlainText();
        return QString();
    }

    Campo *CampoDe(QWidget *controle) const
    {
        for (const auto &campo : m_campos)
            if (campo->controle == controle || campo->controle->isAncestorOf(controle))
                return campo.get();
        return nullptr;
    }

    // What a step's messages show: all of them, its warnings alone (a refusal is then silent), or none.
    enum class Dizer { Tudo, Avisos, Nada };

    // `aoRecusar` runs on a refusal, before its message shows, if `dizer` shows it.
    bool Executar(Campo &campo, const typename Campo::Passo &passo,
                  const std::function<void()> &aoRecusar = {}, Dizer dizer = Dizer::Tudo)
    {
        T *item = m_atual();
        if (!item)
            return true;
        const bool avisar = dizer == Dizer::Tudo;
        bool aceito = false;
        GuardaExcecoes::Executar([&] {
            try {
                if (passo(*item)) {
                    for (const auto &regra : campo.depois)
                        regra(*item);
                    m_aoEditar();
                }
                aceito = true;
            } catch (const ERecusaAvisada &) {
                m_recusaDoPasso = true;
                Recusar(aoRecusar, avisar);
                m_recusaDoPasso = false;
            } catch (const EAvisoZirk &aviso) {
                if (dizer != Dizer::Nada)
                    m_mensagens.MostrarAviso("%s", {std::string(aviso.what())});
                aceito = true;
            } catch (const EErroZirkComAjuda &erro) {
                if (Recusar(aoRecusar, avisar))
                    m_mensagens.MostrarMensagem(TMsgErro::FmtMsgErr("%s", {erro.Mensagem()}), "",
                                                TipoMensagem::Erro, BotaoOk, false, erro.ContextoAjuda());
            } catch (const Ezirk &erro) {
                if (Recusar(aoRecusar, avisar))
                    m_mensagens.MostrarErro("%s", {std::string(erro.what())});
            } catch (const EConvertError &erro) {
                if (Recusar(aoRecusar, avisar))
                    m_mensagens.MostrarErro("%s", {std::string(erro.what())});
            }
        });
        return aceito;
    }

    // Runs what a refusal does before its message; whether the message shows.
    static bool Recusar(const std::function<void()> &aoRecusar, bool avisar)
    {
        if (aoRecusar)
            aoRecusar();
        return avisar;
    }

    std::function<T *()> m_atual;
    std::function<void()> m_aoEditar;
    TMsgErro m_mensagens;
    RecusasDaFicha &m_recusas;
    // The connections and the filter end with the binding, before the controls they watch.
    QObject m_contexto;
    std::unique_ptr<FiltroSaida> m_filtro;
    std::vector<std::unique_ptr<Campo>> m_campos;
    // The field whose leaving was last refused with a box, and what it held then.
    QWidget *m_recusado = nullptr;
    QString m_conteudoRecusado;
    // The refusal being told is one the step's own box told (ERecusaAvisada), and the field's standing
    // refusal is such a one.
    bool m_recusaDoPasso = false;
    bool m_recusadoPeloPasso = false;
    std::map<const Campo *, Lembrado> m_lembrados;
    // What each field showed as the item was shown.
    std::map<const Campo *, QString> m_mostrados;
    std::function<bool()> m_intocado;
};

} // namespace zirk
