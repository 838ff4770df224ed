#pragma once

#include "base/messages/TMsgErro.h"
#include "gui/common/AjudaZirk.h"

#include <QCoreApplication>
#include <QObject>

#include <string>
#include <utility>

namespace zirk::teste {

// While it lives, the help asked by a dialog shown without the main window opens as the main window
// opens it: the file of that folder at the asked topic, its notice shown through `mensagens`.
class AjudaNasCaixas : public QObject
{
public:
    AjudaNasCaixas(std::string caminho, TMsgErro mensagens)
        : m_caminho(std::move(caminho))
        , m_mensagens(std::move(mensagens))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *evento) override
    {
        if (evento->type() != EventoAjuda::Tipo)
            return false;
        evento->accept();
        AjudaZirk::AbrirArquivo(m_caminho, static_cast<EventoAjuda *>(evento)->Contexto(), m_mensagens);
        return true;
    }

private:
    std::string m_caminho;
    TMsgErro m_mensagens;
};

} // namespace zirk::teste
