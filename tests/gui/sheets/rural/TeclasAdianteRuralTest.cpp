// Keys typed ahead of the program, as a person types while the program is still busy with the field
// just left: each reaches the field the focus has come to, in the order typed, and the next field keeps
// what was typed in it.
#include "AmbienteFicha.h"
#include "common/model/TabelasRuraisDeTeste.h"
#include "common/x11/TeclasX.h"
#include "gui/sheets/rural/TfmIdentificacaoAR.h"

#include <gtest/gtest.h>

#include <QTest>

#include <atomic>
#include <string>
#include <thread>

namespace zirk::teste {
namespace {

constexpr const char *IdBrasil = "Dados e Identificação do Imóvel Explorado - Brasil";

class TeclasAdianteRural : public AmbienteFicha
{
protected:
    void SetUp() override { AcrescentarTabelasRurais(*tabelas); }

    TfmIdentificacaoAR *Abrir()
    {
        auto *ficha = AbrirFicha<TfmIdentificacaoAR>(IdBrasil);
        teclado::Esperar();
        return ficha;
    }

    // Waits until the program has taken every key and is idle again.
    static void EsperarOcioso()
    {
        for (int vez = 0; vez < 20; ++vez)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        QTest::qWait(200);
        teclado::Esperar();
    }
};

// The keys of a whole property come from the X server before the program has handled the first: the
// Tab out of the code, then the name. Every key of the burst is queued before the program handles the
// first, among the program's own deferred work: what a key leaves for later comes after all the keys
// typed behind it.
TEST_F(TeclasAdianteRural, NomeDigitadoLogoAposOCodigo)
{
    TfmIdentificacaoAR *ficha = Abrir();
    ASSERT_NE(ficha, nullptr);
    ASSERT_EQ(QApplication::focusWidget(), ficha->gbCodImovel);
    TeclasX teclas;
    teclas.Digitar("10\tFAZENDA BOA VISTA\tESTRADA VELHA KM 12\t");
    EsperarOcioso();
    EXPECT_EQ(ficha->eNomeImovel->text().toStdString(), "FAZENDA BOA VISTA");
    EXPECT_EQ(ficha->eLocalizacao->text().toStdString(), "ESTRADA VELHA KM 12");
}

// A person typing property after property while the program works: the keys come from another
// connection as the program handles those before them.
TEST_F(TeclasAdianteRural, PropriedadesDigitadasEnquantoOProgramaTrabalha)
{
    TfmIdentificacaoAR *ficha = Abrir();
    ASSERT_NE(ficha, nullptr);
    ASSERT_EQ(QApplication::focusWidget(), ficha->gbCodImovel);
    constexpr int Propriedades = 12;
    std::atomic<bool> terminou = false;
    std::thread pessoa([&] {
        TeclasX teclas;
        for (int i = 0; i < Propriedades; ++i)
            teclas.Digitar("10\tFAZENDA BOA VISTA " + std::to_string(i)
                           + "\tESTRADA VELHA KM 12\t12345679\t1250,5\t100\t1\t");
        terminou = true;
    });
    while (!terminou)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    pessoa.join();
    EsperarOcioso();
    SairDaFicha();
    const auto imoveis = NoDisco("ATIVIDADERURAL_BRASIL/IdsAR");
    ASSERT_GE(imoveis.size(), static_cast<size_t>(Propriedades));
    for (int i = 0; i < Propriedades; ++i) {
        EXPECT_EQ(imoveis[i].at("Codigo"), "10") << i;
        EXPECT_EQ(imoveis[i].at("NomeImovel"), "FAZENDA BOA VISTA " + std::to_string(i)) << i;
        EXPECT_EQ(imoveis[i].at("LocalizacaoImovel"), "ESTRADA VELHA KM 12") << i;
    }
}

} // namespace
} // namespace zirk::teste
