/*
 * Lays out a placeholder sheet as a bold title above a fixed notice; the title stays blank until
 * Carregar.
 */
#include "gui/FichaProvisoria.h"

#include <QVBoxLayout>

namespace zirk {

FichaProvisoria::FichaProvisoria(std::string classe)
    : m_titulo(new QLabel(this))
    , m_classe(std::move(classe))
{
    // Reads the member, as the parameter has already been moved from.
    setObjectName(QString::fromStdString(m_classe));
    auto *aviso = new QLabel(QString::fromUtf8(Aviso), this);
    aviso->setObjectName("lbAviso");
    QFont negrito = m_titulo->font();
    negrito.setBold(true);
    m_titulo->setFont(negrito);
    m_titulo->setWordWrap(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->addWidget(m_titulo);
    layout->addWidget(aviso);
    layout->addStretch();
}

void FichaProvisoria::Carregar(const IdDeclaracao &)
{
    // Taken at load, since CatalogoFichas names a sheet only after building it.
    m_titulo->setText(QString::fromStdString(GetNomeFicha()));
}

} // namespace zirk
