#include "../printing/EntregaTransmitidaDeTeste.h"
#include "base/files/GravacaoSegura.h"
#include "common/printing/AplicacaoQt.h"
#include "common/printing/LeitorPdf.h"
#include "model/common/Formatador.h"
#include "operations/InstalacaoVelixa.h"
#include "operations/delivery/VelixaAdaptor.h"
#include "printing/darf/TfrImpressaoDarfMultaRB.h"
#include "textformat/kit/TRegistroTXT.h"

#include <algorithm>

namespace zirk::teste {
namespace {

// A late delivery carried from the transmission program through its receipt to the fine's DARF: the
// notice counts the months from the deadline to the delivery, takes one per cent of the tax due for
// each (at most twenty, never below the least fine) and is due forty-five days after the delivery;
// the DARF prints that due date and that value.
class MultaPorAtrasoTest : public EntregaTransmitidaDeTeste
{
protected:
    MultaPorAtrasoTest()
    {
        AplicacaoQt::Garantir();
        GravarEntrega();
    }

    // The first record of a code of the receipt beside the delivery file.
    std::unique_ptr<ListaRegistros> DoRecibo(const std::string &codigo)
    {
        auto recibo = Repositorio(NomeBase + ".REC", DocumentoTXT::TipoRecibo);
        recibo->Abrir();
        return recibo->ObterRegistros(codigo);
    }

    long long ImpostoDevidoEmCentavos()
    {
        auto declaracao = Repositorio(NomeBase + ".DEC");
        declaracao->Abrir();
        return std::stoll(
            (*declaracao->ObterRegistros("DR"))[0]->ObterCampo("VR_IMPDEV").GetConteudoFormatado());
    }

    InstalacaoVelixa velixa {ambiente.Configuracao()};
};

TEST_F(MultaPorAtrasoTest, NotificacaoDoTransmissorAteODarfImpresso)
{
    struct Caso
    {
        const char *entrega;
        int meses;
        const char *vencimento; // aaaammdd
    };
    const Caso casos[] = {
        {"02/05/2007 08:00:00", 1, "20070616"},
        {"20/08/2007 15:30:00", 4, "20071004"},
        {"31/12/2007 23:00:00", 8, "20080214"},
        {"10/03/2010 09:00:00", 35, "20100424"},
    };
    const long long devido = ImpostoDevidoEmCentavos();
    ASSERT_GT(devido, 0);
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.entrega);
        velixa.Relogio(caso.entrega);
        std::string mensagem;
        ASSERT_EQ(VelixaAdaptor::TransmitirDeclaracao(ambiente.Configuracao(), Pasta() + NomeBase + ".DEC",
                                                      mensagem, 0, nullptr),
                  VelixaAdaptor::EntregueComMulta)
            << mensagem;
        const auto notificacoes = DoRecibo("NC");
        ASSERT_EQ(notificacoes->Quantidade(), 1u);
        const TRegistroTXT &nc = *(*notificacoes)[0];
        const long long multa
            = std::max((devido * std::min(caso.meses, 20) + 50) / 100, static_cast<long long>(16574));
        EXPECT_EQ(nc.ObterCampo("DT_VENCIMENTO").GetConteudo(), caso.vencimento);
        EXPECT_EQ(nc.ObterCampo("QT_MESES").GetConteudoInteiro(), caso.meses);
        EXPECT_EQ(nc.ObterCampo("VR_MULTA").GetConteudoInteiro(), multa);
        EXPECT_FALSE(nc.ObterCampo("NR_DISTRIBUICAO").GetConteudo().empty());

        const std::string pdf = Pasta() + "multa.pdf";
        ASSERT_EQ(TfrImpressaoDarfMultaRB::GravarPdf("111.444.777-35", Pasta(), NomeBase + ".DEC", pdf,
                                                     GravacaoSegura {}),
                  1);
        const std::string texto = LeitorPdf::Texto(pdf);
        const std::string v = caso.vencimento;
        const std::string vencimento = v.substr(6, 2) + "/" + v.substr(4, 2) + "/" + v.substr(0, 4);
        EXPECT_NE(texto.find(vencimento), std::string::npos) << texto;
        EXPECT_NE(texto.find(Formatador::FormatarValor(static_cast<double>(multa) / 100)), std::string::npos)
            << texto;
    }
}

} // namespace
} // namespace zirk::teste
