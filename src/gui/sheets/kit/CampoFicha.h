#pragma once

#include "base/text/DataHora.h"
#include "gui/controls/TBevelLabel.h"
#include "gui/controls/TCurrencyEdit.h"
#include "gui/controls/TGridBox.h"
#include "gui/controls/TMemo.h"
#include "model/common/Excecoes.h"
#include "model/common/RelancarNaFicha.h"
#include "model/common/TClasseStr.h"
#include "model/common/Validador.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVariant>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace zirk {

// One control of a sheet bound to a field of the item it shows (of class T): how the field is shown,
// what each of the control's own signals stores, what leaving the control checks, and the label by
// which a pending issue names the field. A step returns whether it changed the item; it may raise
// EErroZirk, whose message is the field's. Made by the factories below, one per kind of control;
// Depois adds a sheet's own rule after each change.
template<class T> struct CampoFicha
{
    using Passo = std::function<bool(T &)>;
    // Runs a step on the item shown, under the binding's error handling.
    using Executor = std::function<void(const Passo &)>;

    QWidget *controle = nullptr;
    std::string rotulo;
    std::function<void(const T &)> mostrar;
    Passo sair;
    // What leaving the control stores once its check, if any, has passed (a line kept only as it is left,
    // the list written as its last field is left). It refuses nothing: a field that only stores as it is
    // left is no field whose leaving is checked, and has no refused value to be told of.
    Passo gravar;
    // What entering the control does to its text (a mask taken off for editing).
    std::function<void()> entrar;
    // Connects the control's signals, for as long as `contexto` lives.
    std::function<void(QObject *contexto, const Executor &)> ligar;
    std::vector<std::function<void(T &)>> depois;
    // A line whose every edit reaches the item as typed: the step that stores what the control shows,
    // and, given the item, the step that puts back what the item holds of the field now. A check that
    // refuses the line as it is left has the item take back what it held before the typing.
    Passo digitado;
    std::function<Passo(const T &)> lembrar;
    // A field whose value a refusal keeps stored as typed, the one exception to the rule (line 06 of the
    // exempt incomes above its limit): it has nothing to put back.
    bool mantemRecusado = false;

    CampoFicha &Depois(std::function<void(T &)> passo)
    {
        depois.push_back(std::move(passo));
        return *this;
    }

    // A field of that control and label, with no steps yet.
    static CampoFicha Novo(QWidget *controle, std::string rotulo)
    {
        CampoFicha campo;
        campo.controle = controle;
        campo.rotulo = std::move(rotulo);
        return campo;
    }

    template<class V> using Getter = V (T::*)() const;
    template<class V> using Setter = void (T::*)(V);
    // The entity's check of a text: a member of T, or a call that hands it what else it reads (the
    // reference tables, FichaBase::ComTabelas).
    using Validacao = std::function<void(const T &, const std::string &)>;

    // A money field: every edit stores the value; a value its check refuses as it is left is taken back
    // out of the item (LigacaoCampos).
    static CampoFicha Moeda(TCurrencyEdit *edit, std::string rotulo, Getter<double> get, Setter<double> set)
    {
        CampoFicha campo = Novo(edit, std::move(rotulo));
        campo.mostrar = [=](const T &item) {
            QSignalBlocker bloqueio(edit);
            edit->SetValue((item.*get)());
        };
        campo.Digitado(get, set, [edit] { return edit->Value(); });
        campo.ligar = [edit, digitado = campo.digitado](QObject *contexto, const Executor &executar) {
            QObject::connect(edit, &TCurrencyEdit::Alterado, contexto, [=] { executar(digitado); });
        };
        return campo;
    }

    // A text field (a line or a memo): every edit stores the text, leaving checks it; a text the check
    // refuses is not what the item keeps (LigacaoCampos).
    template<class Controle>
    static CampoFicha Texto(Controle *edit, std::string rotulo, Getter<const std::string &> get,
                            Setter<const std::string &> set, Validacao validar = nullptr)
    {
        CampoFicha campo = Novo(edit, std::move(rotulo));
        campo.mostrar = [=](const T &item) {
            QSignalBlocker bloqueio(edit);
            DefinirTexto(edit, (item.*get)());
        };
        campo.Digitado(get, set, [edit] { return LerTexto(edit); });
        campo.ligar = [edit, digitado = campo.digitado](QObject *contexto, const Executor &executar) {
            auto mudou = [=] {
                executar(digitado);
            };
            if constexpr (std::is_base_of_v<QLineEdit, Controle>)
                QObject::connect(edit, &QLineEdit::textEdited, contexto, mudou);
            else
                QObject::connect(edit, &QPlainTextEdit::textChanged, contexto, mudou);
        };
        if (validar)
            campo.sair = [=](T &item) {
                validar(item, LerTexto(edit));
                return false;
            };
        return campo;
    }

    // A line under an input mask whose value is stored without the mask's characters (the CEP
    // "70040-010" as "70040010"); leaving it checks that value.
    static CampoFicha Mascarado(QLineEdit *edit, std::string rotulo, Getter<const std::string &> get,
                                Setter<const std::string &> set, Validacao validar = nullptr)
    {
        CampoFicha campo = Texto(edit, std::move(rotulo), get, set);
        campo.Digitado(get, set, [edit] { return SemMascara(edit); });
        campo.ligar = [edit, digitado = campo.digitado](QObject *contexto, const Executor &executar) {
            QObject::connect(edit, &QLineEdit::textEdited, contexto, [=] { executar(digitado); });
        };
        if (validar)
            campo.sair = [=](T &item) {
                validar(item, SemMascara(edit));
                return false;
            };
        return campo;
    }

    static std::string SemMascara(const QLineEdit *edit)
    {
        return TClasseStr::RetirarMascara(edit->text().trimmed().toStdString());
    }

    // A code chosen from a reference table, with the description beside it. Typing a whole code
    // checks it at once (with `avisaAoDigitar` off, a wrong one is told by the description only, and
    // by its message when the box is left); leaving the box, or picking a row, stores it. A code
    // without a row shows `invalido` in the description and refuses to be left.
    static CampoFicha Codigo(TGridBox *caixa, TBevelLabel *descricao, std::string rotulo,
                             Getter<const std::string &> get, Setter<const std::string &> set,
                             Validacao validar, std::string invalido, int tamanho, bool avisaAoDigitar = true)
    {
        CampoFicha campo = Novo(caixa, std::move(rotulo));
        campo.mostrar = [=](const T &item) {
            caixa->SelecionarCodigo((item.*get)());
            descricao->SetTexto(caixa->GetCell(caixa->ItemIndex(), 1));
        };
        campo.Lembrando(get, set);
        auto recusar = [=] {
            descricao->SetTexto(invalido);
            throw EErroZirk(invalido);
        };
        campo.sair = [=](T &item) {
            const std::string texto = caixa->text().toStdString();
            const int linha = caixa->IndexOfCell(0, texto);
            if (texto == (item.*get)() && (linha >= 0 || texto.empty()))
                return false;
            if (linha < 0)
                recusar();
            caixa->SelecionarCodigo(texto);
            descricao->SetTexto(caixa->GetCell(linha, 1));
            return Trocar(item, get, set, texto);
        };
        campo.ligar = [=](QObject *contexto, const Executor &executar) {
            QObject::connect(caixa, &TGridBox::textEdited, contexto, [=] {
                executar([=](T &item) {
                    const std::string texto = caixa->text().toStdString();
                    if (static_cast<int>(texto.size()) != tamanho)
                        return false;
                    try {
                        validar(item, texto);
                    } catch (const Ezirk &) {
                        if (avisaAoDigitar)
                            recusar();
                        descricao->SetTexto(invalido);
                        return false;
                    }
                    caixa->SelecionarCodigo(texto);
                    descricao->SetTexto(caixa->GetCell(caixa->ItemIndex(), 1));
                    return false;
                });
            });
            QObject::connect(caixa, &TGridBox::ItemClicado, contexto, [=](int linha) {
                executar([=](T &item) {
                    descricao->SetTexto(caixa->GetCell(linha, 1));
                    return Trocar(item, get, set, caixa->GetCell(linha, 0).substr(0, tamanho));
                });
            });
            // A row taken by the keyboard (the arrows, Enter in the list) shows its description at
            // once; the code is stored when the box is left.
            QObject::connect(caixa, &TGridBox::Alterado, contexto, [=] {
                const int linha = caixa->ItemIndex();
                if (linha >= 0 && caixa->text().toStdString() == caixa->GetCell(linha, 0))
                    descricao->SetTexto(caixa->GetCell(linha, 1));
            });
        };
        return campo;
    }

    // A code of a table kept as a number (the country of an asset), shown in its box with `digitos`
    // digits and the description beside it; a number without a row shows no code. Leaving the box or
    // picking a row stores it; a text that is no code of the table shows `invalido` in the
    // description and refuses to be left.
    static CampoFicha CodigoNumerico(TGridBox *caixa, TBevelLabel *descricao, std::string rotulo,
                                     Getter<int> get, Setter<int> set, std::string invalido, int digitos)
    {
        CampoFicha campo = Novo(caixa, std::move(rotulo));
        auto comDigitos = [digitos](int numero) {
            return TClasseStr::PreencherComZeros(std::to_string(numero), '\0', '\0', digitos);
        };
        campo.mostrar = [=](const T &item) {
            const int linha = caixa->IndexOfCell(0, comDigitos((item.*get)()));
            caixa->SelecionarCodigo(linha >= 0 ? caixa->GetCell(linha, 0) : std::string());
            descricao->SetTexto(linha >= 0 ? caixa->GetCell(linha, 1) : std::string());
        };
        campo.Lembrando(get, set);
        campo.sair = [=](T &item) {
            const std::string texto = caixa->text().trimmed().toStdString();
            const int linha = caixa->IndexOfCell(0, texto);
            if (linha < 0) {
                if (texto.empty() && (item.*get)() <= 0)
                    return false;
                descricao->SetTexto(invalido);
                throw EErroZirk(invalido);
            }
            descricao->SetTexto(caixa->GetCell(linha, 1));
            return Trocar(item, get, set, std::stoi(texto));
        };
        campo.ligar = [=](QObject *contexto, const Executor &executar) {
            QObject::connect(caixa, &TGridBox::ItemClicado, contexto, [=](int linha) {
                executar([=](T &item) {
                    descricao->SetTexto(caixa->GetCell(linha, 1));
                    return Trocar(item, get, set, std::stoi(caixa->GetCell(linha, 0)));
                });
            });
        };
        return campo;
    }

    // A date in the mask "__/__/____". Typing changes nothing; leaving stores the date after the
    // entity's check of its text. An empty mask stores the empty date; a date that does not exist is
    // refused and kept in the field.
    static CampoFicha Data(QLineEdit *edit, std::string rotulo, Getter<TDateTime> get, Setter<TDateTime> set,
                           Validacao validar)
    {
        edit->setInputMask("99/99/9999;_");
        CampoFicha campo = Novo(edit, std::move(rotulo));
        campo.mostrar = [=](const T &item) {
            QSignalBlocker bloqueio(edit);
            const TDateTime data = (item.*get)();
            edit->setText(Validador::DataInformada(data)
                              ? QString::fromStdString(DataHora::DataParaTexto(data))
                              : QString());
        };
        campo.Lembrando(get, set);
        campo.sair = [=](T &item) {
            if (SemMascara(edit).empty())
                return Trocar(item, get, set, DataVazia);
            std::string texto;
            RelancarNaFicha<EDataInvalida>(
                [&] { texto = TClasseStr::NormalizarData(edit->displayText().toStdString()); });
            {
                QSignalBlocker bloqueio(edit);
                edit->setText(QString::fromStdString(texto));
            }
            validar(item, texto);
            return Trocar(item, get, set, DataHora::TextoParaDataOuErro(texto));
        };
        return campo;
    }

    // A choice among buttons of a group, each button's id the value it stands for; a value without a
    // button shows none checked.
    static CampoFicha Opcao(QWidget *quadro, QButtonGroup *grupo, std::string rotulo, Getter<int> get,
                            Setter<int> set)
    {
        CampoFicha campo = Novo(quadro, std::move(rotulo));
        campo.mostrar = [=](const T &item) {
            Marcar(grupo, (item.*get)());
        };
        campo.Lembrando(get, set);
        campo.ligar = [=](QObject *contexto, const Executor &executar) {
            QObject::connect(grupo, &QButtonGroup::idClicked, contexto,
                             [=](int id) { executar([=](T &item) { return Trocar(item, get, set, id); }); });
        };
        return campo;
    }

    // A field of a part of the item (the declarant's address, the declaration's key) bound as a
    // field of the item itself, so that one binding serves a sheet that edits the whole.
    template<class Parte>
    static CampoFicha De(CampoFicha<Parte> campo, std::function<Parte &(const T &)> parte)
    {
        CampoFicha inteiro {campo.controle, std::move(campo.rotulo)};
        inteiro.entrar = std::move(campo.entrar);
        if (campo.digitado)
            inteiro.digitado = [digitado = campo.digitado, parte](T &item) {
                return digitado(parte(item));
            };
        if (campo.lembrar)
            inteiro.lembrar = [lembrar = campo.lembrar, parte](const T &item) -> Passo {
                return [devolver = lembrar(parte(item)), parte](T &outro) {
                    return devolver(parte(outro));
                };
            };
        if (campo.mostrar)
            inteiro.mostrar = [mostrar = campo.mostrar, parte](const T &item) {
                mostrar(parte(item));
            };
        if (campo.sair)
            inteiro.sair = [sair = campo.sair, parte](T &item) {
                return sair(parte(item));
            };
        if (campo.ligar)
            inteiro.ligar = [ligar = campo.ligar, parte](QObject *contexto, const Executor &executar) {
                ligar(contexto, [executar, parte](const typename CampoFicha<Parte>::Passo &passo) {
                    executar([passo, parte](T &item) { return passo(parte(item)); });
                });
            };
        for (auto &regra : campo.depois)
            inteiro.depois.push_back([regra, parte](T &item) { regra(parte(item)); });
        return inteiro;
    }

    static void Marcar(QButtonGroup *grupo, int id)
    {
        QSignalBlocker bloqueio(grupo);
        if (QAbstractButton *botao = grupo->button(id)) {
            botao->setChecked(true);
        } else {
            grupo->setExclusive(false);
            for (QAbstractButton *outro : grupo->buttons())
                outro->setChecked(false);
            grupo->setExclusive(true);
        }
    }

    // Tab enters a group of choices on one button: the one checked, else `semEscolha`, which the focus
    // leaves unchecked. Qt would keep the tab stop on the button last focused, even one of another
    // item shown before.
    static void ParadaDeTab(QButtonGroup *grupo, QAbstractButton *semEscolha)
    {
        QAbstractButton *parada = grupo->checkedButton() ? grupo->checkedButton() : semEscolha;
        if (!parada)
            return;
        for (QAbstractButton *botao : grupo->buttons())
            botao->setFocusPolicy(botao == parada ? Qt::StrongFocus : Qt::ClickFocus);
    }

    // The steps of a field stored as typed: what the control shows, read by `ler`, into the item; and what
    // the item holds, to be put back.
    template<class G, class S, class Ler> void Digitado(G get, S set, Ler ler)
    {
        digitado = [=](T &item) {
            return Trocar(item, get, set, ler());
        };
        Lembrando(get, set);
    }

    // What the item holds of the field, read by `get` and put back by `set` when a value typed over it is
    // refused as the field is left. Called again, the field also puts back what else its leaving changes
    // (a state's municipality).
    template<class G, class S> CampoFicha &Lembrando(G get, S set)
    {
        lembrar = [=, antes = std::move(lembrar)](const T &item) -> Passo {
            Passo devolverAntes = antes ? antes(item) : Passo();
            return [get, set, devolverAntes,
                    valor = std::decay_t<decltype((item.*get)())>((item.*get)())](T &outro) {
                const bool mudou = Trocar(outro, get, set, valor);
                return (devolverAntes && devolverAntes(outro)) || mudou;
            };
        };
        return *this;
    }

    // Puts the value into the item through its setter; whether the item changed.
    template<class G, class S, class V> static bool Trocar(T &item, G get, S set, const V &valor)
    {
        if ((item.*get)() == valor)
            return false;
        (item.*set)(valor);
        return true;
    }

private:
    static std::string LerTexto(const QLineEdit *edit) { return edit->text().toStdString(); }
    static std::string LerTexto(const QPlainTextEdit *edit) { return edit->toPlainText().toStdString(); }
    // A text longer than the line takes (one a file of another program stored) is shown whole, not cut
    // where the person cannot see it, so that the line shows what is stored and the pending check that
    // names it can be followed; the line holds its own length again for a text that fits.
    static void DefinirTexto(QLineEdit *edit, const std::string &texto)
    {
        const QString valor = QString::fromStdString(texto);
        const QVariant proprio = edit->property(MaximoProprio);
        const int maximo = proprio.isValid() ? proprio.toInt() : edit->maxLength();
        edit->setProperty(MaximoProprio, maximo);
        edit->setMaxLength(std::max(maximo, static_cast<int>(valor.size())));
        edit->setText(valor);
    }
    static constexpr const char *MaximoProprio = "zirkMaximoProprio";
    static void DefinirTexto(QPlainTextEdit *edit, const std::string &texto)
    {
        edit->setPlainText(QString::fromStdString(texto));
    }
};

} // namespace zirk
