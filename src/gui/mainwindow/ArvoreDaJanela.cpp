#include "gui/mainwindow/ArvoreDaJanela.h"

#include "gui/common/AjudaZirk.h"
#include "gui/mainwindow/ArvoreFichas.h"

#include <QAbstractItemView>
#include <QHeaderView>

#include <algorithm>

namespace zirk {

namespace {

std::vector<QTreeWidgetItem *> Irmaos(QTreeWidgetItem *no)
{
    std::vector<QTreeWidgetItem *> irmaos;
    if (QTreeWidgetItem *pai = no->parent()) {
        for (int i = 0; i < pai->childCount(); ++i)
            irmaos.push_back(pai->child(i));
        return irmaos;
    }
    QTreeWidget *arvore = no->treeWidget();
    for (int i = 0; i < arvore->topLevelItemCount(); ++i)
        irmaos.push_back(arvore->topLevelItem(i));
    return irmaos;
}

} // namespace

ArvoreDaJanela::ArvoreDaJanela()
    : m_controle(new QTreeWidget)
{
    m_controle->setObjectName("tvTreeView");
    m_controle->header()->hide();
    // Long node texts scroll sideways instead of being cut short in the narrow panel.
    m_controle->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_controle->header()->setStretchLastSection(false);
    // The hidden header's label takes no room: the column is as wide as its nodes. Given a size, the
    // label is never measured, which Qt does in a bold font of its own, found and loaded for nothing.
    m_controle->headerItem()->setSizeHint(0, QSize(0, 0));
    m_controle->setIndentation(19);
    m_controle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_controle->setMouseTracking(true); // hot tracking
}

// Once placed, the control goes with the window.
ArvoreDaJanela::~ArvoreDaJanela()
{
    if (!m_controle->parent())
        delete m_controle;
}

void ArvoreDaJanela::Montar(bool completa, CatalogoFichas &catalogo, const ContextoFicha &contexto,
                            const std::function<void(TFrameGenerico &)> &ligar)
{
    Limpar();
    std::vector<QTreeWidgetItem *> ultimoPorNivel;
    std::vector<QTreeWidgetItem *> expandir;
    for (const NoArvore &linha : ArvoreFichas::Nos(completa)) {
        ultimoPorNivel.resize(linha.nivel + 1);
        QTreeWidgetItem *pai = linha.nivel > 0 ? ultimoPorNivel[linha.nivel - 1] : nullptr;
        QTreeWidgetItem *no = NovoNo(pai, linha.texto);
        ultimoPorNivel[linha.nivel] = no;
        if (!linha.Grupo()) {
            auto ficha = catalogo.Criar(*linha.classe, linha.titulo, contexto);
            m_fichas.insert_or_assign(no, NoComFicha {ficha, *linha.classe, linha.titulo});
            ligar(*ficha);
        }
        if (linha.expandido)
            expandir.push_back(no);
    }
    for (QTreeWidgetItem *no : expandir)
        no->setExpanded(true);
    if (!m_ordem.empty())
        Controle()->setCurrentItem(m_ordem.front());
}

void ArvoreDaJanela::Limpar()
{
    for (auto &[no, dados] : m_fichas) {
        dados.ficha->hide();
        dados.ficha->setParent(nullptr);
    }
    m_fichas.clear();
    m_ordem.clear();
    m_controle->clear();
    AjudaZirk::DefinirContexto(m_controle, 0);
}

QTreeWidgetItem *ArvoreDaJanela::NovoNo(QTreeWidgetItem *pai, const std::string &texto)
{
    auto *no = pai ? new QTreeWidgetItem(pai) : new QTreeWidgetItem(Controle());
    no->setText(0, QString::fromStdString(texto));
    no->setToolTip(0, no->text(0));
    m_ordem.push_back(no);
    return no;
}

int ArvoreDaJanela::Indice(const QTreeWidgetItem *no) const
{
    auto posicao = std::find(m_ordem.begin(), m_ordem.end(), no);
    return posicao == m_ordem.end() ? -1 : static_cast<int>(posicao - m_ordem.begin());
}

TFrameGenerico *ArvoreDaJanela::FichaDoNo(const QTreeWidgetItem *no) const
{
    auto dados = m_fichas.find(no);
    return dados == m_fichas.end() ? nullptr : dados->second.ficha.get();
}

std::optional<ClasseFicha> ArvoreDaJanela::ClasseDoNo(const QTreeWidgetItem *no) const
{
    auto dados = m_fichas.find(no);
    if (dados == m_fichas.end())
        return std::nullopt;
    return dados->second.classe;
}

QTreeWidgetItem *ArvoreDaJanela::LocalizarNo(const std::string &texto) const
{
    const QString procurado = QString::fromStdString(texto);
    for (QTreeWidgetItem *no : m_ordem) {
        if (no->text(0) == procurado)
            return no;
    }
    return nullptr;
}

// By the title the tree gave the node, not the sheet's current one: a rural sheet serves both places
// and retitles itself for the place it shows. Where sheets share a title (the income from individuals
// of the titular and of the dependants) the first in the tree is the one.
QTreeWidgetItem *ArvoreDaJanela::LocalizarFicha(const std::string &titulo) const
{
    for (QTreeWidgetItem *no : m_ordem) {
        auto dados = m_fichas.find(no);
        if (dados != m_fichas.end() && dados->second.titulo == titulo)
            return no;
    }
    return nullptr;
}

QTreeWidgetItem *ArvoreDaJanela::FichaDesde(const QTreeWidgetItem *no) const
{
    if (!no)
        return nullptr;
    int indice = Indice(no);
    while (indice >= 0 && indice < static_cast<int>(m_ordem.size()) && !FichaDoNo(m_ordem[indice]))
        ++indice;
    if (indice < 0 || indice >= static_cast<int>(m_ordem.size()))
        return nullptr;
    return m_ordem[indice];
}

QTreeWidgetItem *ArvoreDaJanela::FichaAte(const QTreeWidgetItem *no) const
{
    int indice = Indice(no);
    while (indice >= 0 && !FichaDoNo(m_ordem[indice]))
        --indice;
    return indice >= 0 ? m_ordem[indice] : nullptr;
}

QTreeWidgetItem *ArvoreDaJanela::FichaAnterior() const
{
    int indice = Indice(NoAtual()) - 1;
    while (indice > 0 && !FichaDoNo(m_ordem[indice]))
        --indice;
    return indice > 0 ? m_ordem[indice] : nullptr;
}

QTreeWidgetItem *ArvoreDaJanela::FichaSeguinte() const
{
    const int total = static_cast<int>(m_ordem.size());
    int indice = Indice(NoAtual()) + 1;
    while (indice > 0 && indice < total && !FichaDoNo(m_ordem[indice]))
        ++indice;
    return indice > 0 && indice < total ? m_ordem[indice] : nullptr;
}

std::vector<QTreeWidgetItem *> ArvoreDaJanela::NosDeNavegacao(bool anteriores) const
{
    std::vector<QTreeWidgetItem *> nos;
    for (QTreeWidgetItem *no = NoAtual(); no; no = no->parent()) {
        std::vector<QTreeWidgetItem *> irmaos = Irmaos(no);
        auto posicao = std::find(irmaos.begin(), irmaos.end(), no) - irmaos.begin();
        if (anteriores) {
            for (auto i = posicao - 1; i >= 0; --i)
                nos.push_back(irmaos[i]);
        } else {
            for (auto i = posicao + 1; i < static_cast<long>(irmaos.size()); ++i)
                nos.push_back(irmaos[i]);
        }
    }
    return nos;
}

// The group a node stands in: for the rural sheets, the place they serve there.
std::string ArvoreDaJanela::LocalDoNo(const QTreeWidgetItem *no)
{
    if (!no || !no->parent())
        return ArvoreFichas::Brasil;
    return no->parent()->text(0).toStdString();
}

} // namespace zirk
