#pragma once

#include "base/messages/TMsgErro.h"
#include "base/settings/TIni.h"
#include "gui/common/AjudaZirk.h"

#include <QCoreApplication>
#include <QObject>

#include <functional>
#include <string>
#include <utility>

namespace zirk::teste {

// While it lives, the help asked anywhere opens as the program opens it: the file of that folder at the
// asked topic, its notice shown through `mensagens` (the boxes a test records), before the program's own
// boxes would show it.
class AjudaNasCaixas : public QObject
{
public:
    AjudaNasCaixas(std::string caminho, TMsgErro mensagens)
        : AjudaNasCaixas([caminho = std::move(caminho)] { return caminho; },
                         [mensagens = std::move(mensagens)] { return mensagens; })
    {
    }
    // The help file of the program's folder those settings name, told through those boxes, both read at
    // each request: a test may put other settings or boxes there meanwhile.
    AjudaNasCaixas(const TIni &configuracao, const TMsgErro &mensagens)
        : AjudaNasCaixas([&configuracao] { return AjudaZirk::CaminhoArquivo(configuracao); },
                         [&mensagens] { return mensagens; })
    {
    }
    AjudaNasCaixas(const TIni &configuracao, TMsgErro &&mensagens) = delete;

    bool eventFilter(QObject *, QEvent *evento) override
    {
        return AjudaZirk::AbrirPedida(*evento, m_caminho(), m_mensagens());
    }

private:
    AjudaNasCaixas(std::function<std::string()> caminho, std::function<TMsgErro()> mensagens)
        : m_caminho(std::move(caminho))
        , m_mensagens(std::move(mensagens))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

    std::function<std::string()> m_caminho;
    std::function<TMsgErro()> m_mensagens;
};

} // namespace zirk::teste
