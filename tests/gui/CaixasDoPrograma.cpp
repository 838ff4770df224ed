#include "CaixasDoPrograma.h"

#include "base/messages/TMsgErro.h"
#include "gui/common/ApresentadorMensagensQt.h"

namespace zirk::teste {

class CaixasDoPrograma::Apresentador : public IApresentadorMensagens
{
public:
    ResultadoModal Apresentar(const PedidoMensagem &pedido) override
    {
        if (encerrada)
            return ResultadoModal::Ok;
        textos.push_back(pedido.texto);
        return m_programa.Apresentar(pedido);
    }

    std::vector<std::string> textos;
    bool encerrada = false;

private:
    ApresentadorMensagensQt m_programa;
};

CaixasDoPrograma::CaixasDoPrograma()
    : m_apresentador(std::make_shared<Apresentador>())
{
}

// The window the test made may outlive this object (it is a member of a base of the fixture), and it
// keeps these boxes.
CaixasDoPrograma::~CaixasDoPrograma()
{
    m_apresentador->encerrada = true;
}

CaixasDoPrograma::operator TMsgErro() const
{
    return TMsgErro(m_apresentador);
}

const std::vector<std::string> &CaixasDoPrograma::Textos() const
{
    return m_apresentador->textos;
}

void CaixasDoPrograma::Esquecer()
{
    m_apresentador->textos.clear();
}

} // namespace zirk::teste
