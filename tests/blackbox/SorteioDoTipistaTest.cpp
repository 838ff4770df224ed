// The typist draws its sessions from its sheets' descriptions alone. These check, without the program,
// that each description holds together, and that the rules it expects the program to follow are the
// program's own: a session that fails must be the program's fault, not the typist's misunderstanding.
#include "FichasDoTipista.h"
#include "Sorteio.h"
#include "Tipista.h"

#include "base/text/NumeroTexto.h"
#include "model/common/Excecoes.h"
#include "model/declaration/RendimentoPFExterior.h"
#include "model/rural/RebanhoAR.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace zirk::caixapreta {
namespace {

// The value the program reads from a text typed into a money field or a grid's cell: the points are
// only thousands separators.
double Lido(const std::string &texto)
{
    std::string semPontos = texto;
    std::erase(semPontos, '.');
    return NumeroTexto::TextoParaReal(semPontos.empty() ? "0" : semPontos).value_or(-1);
}

// Every sheet draws its sessions for many seeds without a contradiction of its own (a mistake that shows
// no box, a value its sheet refuses), and each session expects its files to hold something (a list may
// hold no item, all of them deleted).
TEST(SorteioDoTipista, CadaFichaSorteiaSemContradicao)
{
    for (const FichaConhecida &ficha : FichasDoTipista::Todas())
        for (uint64_t semente = 0; semente < 300; ++semente) {
            SCOPED_TRACE(ficha.nome + ":" + std::to_string(semente));
            SessaoDigitada sessao;
            ASSERT_NO_THROW(sessao = Tipista::Sortear(ficha, semente));
            EXPECT_FALSE(sessao.esperados.empty());
            EXPECT_FALSE(sessao.roteiro.Passos().empty());
        }
}

// The amounts a person types, with thousands points and cents or without, are expected as the file
// writes the value the program reads from them.
TEST(SorteioDoTipista, ValoresEsperadosComoOArquivoOsEscreve)
{
    Sorteio sorteio(7);
    for (int i = 0; i < 5000; ++i) {
        const std::string texto = sorteio.Valor(0, 99999999999LL);
        EXPECT_EQ(ValorGravado(texto), NumeroTexto::RealParaTexto(Lido(texto))) << texto;
    }
}

// The counts of the herd the typist types, and those it types wrong, are refused exactly when the herd's
// own rule refuses them, whatever the other counts of the species hold.
TEST(SorteioDoTipista, RecusasDoRebanhoSaoAsDaPropriaRegra)
{
    const FichaDoTipista ficha = FichasDoTipista::Rebanho({});
    using Validacao = void (RebanhoAR::*)(double) const;
    const Validacao validar[]
        = {&RebanhoAR::ValidarEstoqueInicial, &RebanhoAR::ValidarAquisicoes, &RebanhoAR::ValidarNascidos,
           &RebanhoAR::ValidarConsumosPerdas, &RebanhoAR::ValidarVendas};
    Sorteio sorteio(11);
    std::vector<Valores> grade(ficha.linhas, Valores(ficha.campos.size()));
    int recusadas = 0;
    for (int i = 0; i < 5000; ++i) {
        const size_t linha = static_cast<size_t>(sorteio.Entre(0, 4));
        const size_t coluna = static_cast<size_t>(sorteio.Entre(0, 4));
        const std::string texto = sorteio.Chance(1, 2)
            ? ficha.valorDaCelula(sorteio, linha, coluna, grade)
            : ficha.erroDaCelula(sorteio, linha, coluna, grade).value_or(",");
        if (texto == ",")
            continue;
        RebanhoAR especie;
        especie.SetEstoqueInicial(Lido(grade[linha][0]));
        especie.SetAquisicoes(Lido(grade[linha][1]));
        especie.SetNascidos(Lido(grade[linha][2]));
        especie.SetConsumosPerdas(Lido(grade[linha][3]));
        especie.SetVendas(Lido(grade[linha][4]));
        bool recusada = false;
        try {
            (especie.*validar[coluna])(Lido(texto));
        } catch (const EErroZirk &) {
            recusada = true;
        }
        EXPECT_EQ(ficha.recusaDaCelula(linha, coluna, texto, grade).has_value(), recusada)
            << "species " << linha + 1 << ", column " << coluna << ": " << texto;
        if (recusada)
            ++recusadas;
        else
            grade[linha][coluna] = texto;
    }
    EXPECT_GT(recusadas, 100) << "the typist seldom types a count the herd refuses";
}

// The longest values the typist types into a grid's cells have the most whole digits the cell takes, and
// their cents: the eleven of money, the herd's eight.
TEST(SorteioDoTipista, MaioresValoresDasGradesTemTodosOsDigitos)
{
    for (const char *nome : {"Rebanho", "RendaVariavel", "Fundos", "RendimentosPF", "ReceitasRurais"}) {
        const FichaDoTipista ficha = FichasDoTipista::PorNome(nome).descricao({});
        ASSERT_TRUE(ficha.maiorDaCelula) << nome;
        Sorteio sorteio(17);
        const std::vector<Valores> grade(ficha.linhas, Valores(ficha.campos.size()));
        int vistos = 0;
        for (int i = 0; i < 500; ++i) {
            const auto maior
                = ficha.maiorDaCelula(sorteio, 0, static_cast<size_t>(sorteio.Entre(0, 2)), grade);
            if (!maior)
                continue;
            ++vistos;
            std::string inteiros = maior->substr(0, maior->find(','));
            std::erase_if(inteiros, [](char c) { return c < '0' || c > '9'; });
            EXPECT_EQ(inteiros.size(), ficha.inteirosDaCelula) << nome << ": " << *maior;
        }
        EXPECT_GT(vistos, 100) << nome;
    }
}

// The fixed seeds that guard the grids' cells still draw the steps they guard (TipistaTest's Fixas): the
// longest values, Escape and the walk going on, a value pasted, Left out of a cell just typed, and each
// way of editing a stored cell where it stands, in a declaration opened again.
TEST(SorteioDoTipista, SementesDasGradesSorteiamOQueGuardam)
{
    const std::vector<std::string> todas = {"grade: Escape e segue",
                                            "grade: valor colado",
                                            "grade: o maior valor",
                                            "grade: guardado corrigido no fim por Backspace",
                                            "grade: guardado corrigido no comeco por Home e Delete",
                                            "grade: decimais guardados tirados por Ctrl+Backspace",
                                            "grade: Ctrl+Backspace no guardado selecionado",
                                            "grade: valor digitado sobre o guardado e desfeito",
                                            "declaracao fechada e aberta de novo"};
    const std::pair<const char *, uint64_t> sementes[] = {
        {"ReceitasRurais", 6}, {"Rebanho", 10}, {"RendimentosPF", 19}, {"RendaVariavel", 27}, {"Fundos", 8}};
    for (const auto &[nome, semente] : sementes) {
        const SessaoDigitada sessao = Tipista::Sortear(FichasDoTipista::PorNome(nome), semente);
        const std::vector<std::string> &guardadas = todas;
        const std::string texto = sessao.roteiro.Texto();
        for (const std::string &etapa : guardadas)
            EXPECT_NE(texto.find("[" + etapa + "]"), std::string::npos)
                << nome << ":" << semente << " " << etapa;
        // A value typed, then Left: the cell is left at once.
        EXPECT_NE(texto.find("\" Left"), std::string::npos) << nome << ":" << semente;
    }
}

// The monthly dependants' deductions the typist types, right and wrong, are refused exactly when the
// month's own rule refuses them.
TEST(SorteioDoTipista, RecusasDosDependentesSaoAsDaPropriaRegra)
{
    const FichaDoTipista ficha = FichasDoTipista::RendimentosPF({});
    constexpr size_t Dependentes = 3;
    Sorteio sorteio(13);
    const std::vector<Valores> grade(ficha.linhas, Valores(ficha.campos.size()));
    for (int i = 0; i < 3000; ++i) {
        const size_t mes = static_cast<size_t>(sorteio.Entre(0, 11));
        const std::string texto = sorteio.Chance(1, 2)
            ? ficha.valorDaCelula(sorteio, mes, Dependentes, grade)
            : ficha.erroDaCelula(sorteio, mes, Dependentes, grade).value_or(",");
        if (texto == ",")
            continue;
        bool recusada = false;
        try {
            if (mes == 0)
                RendimentoPFExterior::ValidarDeducaoDependentesJaneiro(Lido(texto));
            else
                RendimentoPFExterior::ValidarDeducaoDependentes(Lido(texto));
        } catch (const EErroZirk &) {
            recusada = true;
        }
        EXPECT_EQ(ficha.recusaDaCelula(mes, Dependentes, texto, grade).has_value(), recusada)
            << "month " << mes + 1 << ": " << texto;
    }
}

} // namespace
} // namespace zirk::caixapreta
