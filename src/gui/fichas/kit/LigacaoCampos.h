#pragma once

#include "gui/GuardaExcecoes.h"
#include "gui/TFrameGenerico.h"
#include "gui/fichas/kit/CampoFicha.h"
#include "gui/fichas/kit/FiltroSaida.h"
#include "model/common/TMsgErro.h"

#include <functional>
#include <memory>
#include <vector>

namespace zirk {

// The fields of a sheet bound to the item it shows. It is the one place where a field's signals
// reach the item and where a field is checked when the user leaves it: a step that changes the item
// is followed by the field's own rules and by AoEditar (the sheet stores the item and marks itself
// modified); a refusal shows the field's message, and a refused leaving gives the focus back. Nothing
// that a step raises goes further than its message.
template<class T> class LigacaoCampos
{
public:
    using Campo = CampoFicha<T>;

    // `atual` gives the item shown, or nullptr; `aoEditar` follows every change of it.
    LigacaoCampos(std::function<T *()> atual, std::function<void()> aoEditar)
        : m_atual(std::move(atual))
        , m_aoEditar(std::move(aoEditar))
        , m_filtro(std::make_unique<FiltroSaida>([this](QWidget *controle) { Sair(controle); },
                                                 [this](QWidget *controle) { Entrar(controle); }))
    {
    }

    Campo &Ligar(Campo campo)
    {
        m_campos.push_back(std::make_unique<Campo>(std::move(campo)));
        Campo *ligado = m_campos.back().get();
        if (ligado->ligar)
            ligado->ligar(&m_contexto,
                          [this, ligado](const typename Campo::Passo &passo) { Executar(*ligado, passo); });
        if (ligado->sair || ligado->entrar)
            m_filtro->Observar(ligado->controle);
        return *ligado;
    }

    // Every field shows the item, without its signals reaching the item.
    void Mostrar(const T &item) const
    {
        for (const auto &campo : m_campos)
            campo->mostrar(item);
    }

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
        if (!campo || !campo->sair)
            return true;
        // The focus is back on the refused control before its message shows: keys typed ahead of the
        // box, and those that come as it closes, belong to that control and never to the next one. A
        // leaving typed while the message still shows is checked again, never let through.
        const bool aceito = Executar(*campo, campo->sair, [&] { m_filtro->Devolver(campo->controle); });
        if (!aceito)
            m_filtro->Devolver(campo->controle);
        return aceito;
    }

    Campo *CampoDe(QWidget *controle) const
    {
        for (const auto &campo : m_campos)
            if (campo->controle == controle || campo->controle->isAncestorOf(controle))
                return campo.get();
        return nullptr;
    }

    // `aoRecusar` runs on a refusal, before its message shows.
    bool Executar(
        Campo &campo, const typename Campo::Passo &passo, const std::function<void()> &aoRecusar = [] {})
    {
        T *item = m_atual();
        if (!item)
            return true;
        bool aceito = false;
        GuardaExcecoes::Executar([&] {
            try {
                if (passo(*item)) {
                    for (const auto &regra : campo.depois)
                        regra(*item);
                    m_aoEditar();
                }
                aceito = true;
            } catch (const EAvisoZirk &aviso) {
                TMsgErro::MostrarAviso("%s", {std::string(aviso.what())});
                aceito = true;
            } catch (const EErroZirkComAjuda &erro) {
                aoRecusar();
                TMsgErro::MostrarMensagem(TMsgErro::FmtMsgErr("%s", {erro.Mensagem()}), "",
                                          TipoMensagem::Erro, BotaoOk, false, erro.ContextoAjuda());
            } catch (const Ezirk &erro) {
                aoRecusar();
                TMsgErro::MostrarErro("%s", {std::string(erro.what())});
            } catch (const EConvertError &erro) {
                aoRecusar();
                TMsgErro::MostrarErro("%s", {std::string(erro.what())});
            }
        });
        return aceito;
    }

    std::function<T *()> m_atual;
    std::function<void()> m_aoEditar;
    // The connections and the filter end with the binding, before the controls they watch.
    QObject m_contexto;
    std::unique_ptr<FiltroSaida> m_filtro;
    std::vector<std::unique_ptr<Campo>> m_campos;
};

} // namespace zirk
