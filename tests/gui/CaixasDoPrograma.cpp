#include "CaixasDoPrograma.h"

#include "gui/ApresentadorMensagensQt.h"
#include "model/common/TMsgErro.h"

namespace zirk::teste {

class CaixasDoPrograma::Apresentador : public IApresentadorMensagens
{
public:
    ResultadoModal Apresentar(const PedidoMensagem &pedido) override
    {
        textos.push_back(pedido.texto);
        return m_programa.Apresentar(pedido);
    }

    std::vector<std::string> textos;

private:
    ApresentadorMensagensQt m_programa;
};

CaixasDoPrograma::CaixasDoPrograma()
    : m_apresentador(std::make_shared<Apresentador>())
    , m_anterior(TMsgErro::InstalarApresentador(m_apresentador))
{
}

CaixasDoPrograma::~CaixasDoPrograma()
{
    TMsgErro::InstalarApresentador(m_anterior);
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
