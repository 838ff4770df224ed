#include "gui/controls/ModeloDePastas.h"

#include "common/PastaTemporaria.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace zirk::teste {
namespace {

std::vector<std::string> Nomes(const ModeloDePastas &modelo, const QModelIndex &pasta)
{
    std::vector<std::string> nomes;
    for (int linha = 0; linha < modelo.rowCount(pasta); ++linha)
        nomes.push_back(modelo.index(linha, 0, pasta).data().toString().toStdString());
    return nomes;
}

// A folder's folders are there as soon as it is opened: hidden ones too, files never, sorted by name
// with digits as numbers and case aside; the path of each leads back to it.
TEST(ModeloDePastasTest, PastasLidasAoAbrir)
{
    PastaTemporaria raiz;
    for (const char *nome : {"b10", "B2", ".oculta", "a"})
        std::filesystem::create_directory(raiz / nome);
    std::ofstream(raiz / "arquivo.txt") << "x";
    ModeloDePastas modelo;
    const QString caminho = QString::fromStdString(raiz.Caminho().string());
    const QModelIndex pasta = modelo.Indice(caminho);
    ASSERT_TRUE(pasta.isValid());
    EXPECT_EQ(modelo.Caminho(pasta), caminho);
    EXPECT_EQ(modelo.Caminho(modelo.index(0, 0)), "/") << "the one top folder is the root";
    EXPECT_TRUE(modelo.hasChildren(pasta)) << "a folder not yet opened may hold folders";
    ASSERT_TRUE(modelo.canFetchMore(pasta));
    modelo.fetchMore(pasta);
    EXPECT_FALSE(modelo.canFetchMore(pasta));
    EXPECT_EQ(Nomes(modelo, pasta), (std::vector<std::string> {".oculta", "a", "B2", "b10"}));
    const QModelIndex b2 = modelo.index(2, 0, pasta);
    EXPECT_EQ(modelo.Caminho(b2), caminho + "/B2");
    EXPECT_EQ(modelo.Indice(caminho + "/B2/"), b2);
    EXPECT_EQ(modelo.parent(b2), pasta);
    EXPECT_FALSE(modelo.Indice(caminho + "/arquivo.txt").isValid());
    EXPECT_FALSE(modelo.Indice("relativa/a").isValid());
}

// A folder gone (or unreadable) by the time it is opened shows no folders and no arrow, and tells
// nothing.
TEST(ModeloDePastasTest, PastaIlegivelFicaVazia)
{
    PastaTemporaria raiz;
    std::filesystem::create_directories(raiz / "some" / "dentro");
    ModeloDePastas modelo;
    const QModelIndex some = modelo.Indice(QString::fromStdString((raiz / "some").string()));
    ASSERT_TRUE(some.isValid());
    std::filesystem::remove_all(raiz / "some");
    modelo.fetchMore(some);
    EXPECT_EQ(modelo.rowCount(some), 0);
    EXPECT_FALSE(modelo.hasChildren(some));
}

} // namespace
} // namespace zirk::teste
