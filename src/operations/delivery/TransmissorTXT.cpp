#include "operations/delivery/TransmissorTXT.h"

#include "base/messages/TMsgErro.h"
#include "model/common/ClasseNumeroRecibo.h"
#include "model/common/Excecoes.h"
#include "model/common/Formatador.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "model/declaration/Declaracao.h"
#include "operations/delivery/ConferenciaRecibo.h"
#include "operations/delivery/GeradorTXT.h"
#include "operations/delivery/VelixaAdaptor.h"
#include "textformat/declaration/DocumentoAjusteTXT.h"
#include "textformat/declaration/EReciboDeOutroArquivo.h"
#include "textformat/declaration/RepositorioDeclaracaoCentralTXT.h"
#include "textformat/kit/ArquivosEntrega.h"
#include "textformat/kit/DocumentoTXT.h"

#include <algorithm>
#include <filesystem>

namespace zirk {

namespace {

namespace fs = std::filesystem;

RepositorioDeclaracaoCentralTXT ArquivoEntrega(const std::string &arquivo, const GravacaoSegura &disco = {})
{
    return RepositorioDeclaracaoCentralTXT(DocumentoTXT::TipoDeclaracao, arquivo, {}, nullptr, disco);
}

// Runs one step after a delivery; its failure is told with the others and stops nothing.
template<class Passo> void Tentar(TransmissorTXT::Entrega &entrega, Passo passo)
{
    try {
        passo();
    } catch (const std::exception &erro) {
        entrega.falhas.emplace_back(erro.what());
    }
}

} // namespace

bool TransmissorTXT::Entrega::Entregue() const
{
    return resultado == VelixaAdaptor::Entregue || resultado == VelixaAdaptor::EntregueComMulta;
}

TransmissorTXT::TransmissorTXT(std::shared_ptr<IFachadaZirk> fachada, TIni configuracao)
    : m_fachada(std::move(fachada))
    , m_configuracao(std::move(configuracao))
{
}

std::vector<IdDeclaracaoPtr> TransmissorTXT::ListarDeclaracoesPasta(const std::string &pasta)
{
    m_arquivos.clear();
    std::error_code erro;
    std::vector<std::string> nomes;
    for (fs::directory_iterator item(pasta, erro), fim; !erro && item != fim; item.increment(erro)) {
        const std::string nome = item->path().filename().string();
        if (ArquivosEntrega::EhEntrega(nome))
            nomes.push_back(nome);
    }
    if (erro)
        throw Ezirk(ErroDrive);
    if (nomes.empty())
        throw Ezirk(SemDeclaracao);
    std::sort(nomes.begin(), nomes.end());
    std::vector<IdDeclaracaoPtr> chaves;
    for (const std::string &nome : nomes) {
        m_arquivos.push_back((fs::path(pasta) / nome).string());
        chaves.push_back(ArquivoEntrega(m_arquivos.back()).LerIdDeclaracao());
    }
    return chaves;
}

const std::string &TransmissorTXT::Arquivo(size_t indice) const
{
    if (indice >= m_arquivos.size())
        throw Ezirk(Inexistente);
    return m_arquivos[indice];
}

IdDeclaracaoPtr TransmissorTXT::ObterIdDeclaracao(size_t indice) const
{
    auto declaracao = ArquivoEntrega(Arquivo(indice));
    declaracao.ValidarArquivo();
    return declaracao.LerIdDeclaracao();
}

void TransmissorTXT::VerificarTransmitida(size_t indice) const
{
    const IdDeclaracaoPtr id = ObterIdDeclaracao(indice);
    const std::string recibo = ArquivosEntrega::Recibo(Arquivo(indice));
    if (!fs::exists(recibo))
        return;
    try {
        ConferenciaRecibo::Conferir(Arquivo(indice), recibo, *id, m_configuracao);
    } catch (const EReciboDeOutroArquivo &) {
        // The receipt check speaks for the receipt's printing; here nothing is printed, and a receipt
        // signed for another file is one that does not belong to this file.
        throw EInvalido(DocumentoAjusteTXT::ReciboDeOutroCpf(*id));
    }
    throw EAvisoZirk(JaTransmitida);
}

TransmissorTXT::Entrega TransmissorTXT::TransmitirDeclaracao(size_t indice, int certificado, void *janela)
{
    return Transmitir(*m_fachada, m_configuracao, Arquivo(indice), certificado, janela);
}

TransmissorTXT::Entrega TransmissorTXT::Transmitir(IFachadaZirk &fachada, const TIni &configuracao,
                                                   const std::string &arquivo, int certificado, void *janela)
{
    Entrega entrega;
    entrega.resultado
        = VelixaAdaptor::TransmitirDeclaracao(configuracao, arquivo, entrega.mensagem, certificado, janela);
    if (entrega.Entregue())
        RegistrarEntrega(fachada, configuracao, arquivo, entrega);
    return entrega;
}

// The file was delivered: whatever fails from here on is told, never passed over, and never undoes
// the delivery. The receipt number goes into the file's header before the pair is filed, so that the
// copy kept among the transmitted declarations carries it too.
void TransmissorTXT::RegistrarEntrega(IFachadaZirk &fachada, const TIni &configuracao,
                                      const std::string &arquivo, Entrega &entrega)
{
    try {
        LerRecibo(arquivo);
    } catch (const std::exception &erro) {
        entrega.falhas.push_back(TMsgErro::FmtMsgErr(
            ReciboIlegivel, {ArquivosEntrega::Recibo(arquivo), std::string(erro.what())}));
        return;
    }
    try {
        ConferirRecibo(configuracao, arquivo);
    } catch (const std::exception &erro) {
        entrega.falhas.push_back(TMsgErro::FmtMsgErr(
            ReciboNaoConfere, {ArquivosEntrega::Recibo(arquivo), ConferenciaRecibo::Motivo(erro)}));
        return;
    }
    std::string base;
    IdDeclaracaoPtr lida;
    Tentar(entrega, [&] {
        auto declaracao = ArquivoEntrega(arquivo);
        lida = declaracao.LerIdDeclaracao();
        base = declaracao.ObterHash();
        entrega.recibo = ClasseNumeroRecibo::Formatar(ClasseNumeroRecibo::GerarNumero(base));
    });
    if (!lida)
        return;
    Tentar(entrega, [&] {
        entrega.guardada = GuardarRecibo(fachada, *lida, base);
        entrega.semDeclaracao = !entrega.guardada;
    });
    Tentar(entrega, [&] {
        auto declaracao = ArquivoEntrega(arquivo, configuracao.Disco());
        declaracao.ValidarArquivo();
        declaracao.RegravarHash(base);
    });
    Tentar(entrega, [&] {
        const std::string transmitidas = GeradorTXT::PastaDasTransmitidas(configuracao);
        ArquivoEntrega(arquivo, configuracao.Disco()).GravarCopiaTransmitida(transmitidas);
        RepositorioDeclaracaoCentralTXT(DocumentoTXT::TipoRecibo, ArquivosEntrega::Recibo(arquivo), {},
                                        nullptr, configuracao.Disco())
            .GravarCopiaTransmitida(transmitidas);
    });
}

// A delivery is registered only with its receipt beside the file: without one that can be read, the
// text-format layer's error is told and nothing is stored, rewritten or filed; so too with one that the
// receipt check refuses (ConferirRecibo), which no other operation would take for the delivery's proof.
void TransmissorTXT::LerRecibo(const std::string &arquivo)
{
    RepositorioDeclaracaoCentralTXT(DocumentoTXT::TipoRecibo, ArquivosEntrega::Recibo(arquivo))
        .RegistroRecibo()
        .ObterCampo("GATEWAY")
        .GetConteudoInteiro();
}

void TransmissorTXT::ConferirRecibo(const TIni &configuracao, const std::string &arquivo)
{
    const IdDeclaracaoPtr id = ArquivoEntrega(arquivo).LerIdDeclaracao();
    ConferenciaRecibo::Conferir(arquivo, ArquivosEntrega::Recibo(arquivo), *id, configuracao);
}

// The store's own key of that CPF takes the receipt; nothing else the file's header says reaches it.
IdDeclaracaoPtr TransmissorTXT::GuardarRecibo(IFachadaZirk &fachada, const IdDeclaracao &lida,
                                              const std::string &base)
{
    const IdDeclaracaoPtr guardada
        = fachada.Cadastro<CadastroDeclaracoes>().RecuperarIdDeclaracao(lida.GetCPF());
    if (!guardada)
        return nullptr;
    IdDeclaracao &chave
        = fachada.Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(*guardada)->GetIdDeclaracao();
    chave.SetRecibo(base);
    fachada.Cadastro<CadastroDeclaracoes>().SalvarDeclaracao(chave);
    return std::make_shared<IdDeclaracao>(chave);
}

std::string TransmissorTXT::MensagemEntrega(const Entrega &entrega, const IdDeclaracao &id)
{
    if (entrega.resultado == VelixaAdaptor::EntregueComMulta)
        return TMsgErro::FmtMsgErr(TextoEntregueComMulta,
                                   {Formatador::FormatarCPF(id.GetCPF()), entrega.recibo});
    return TMsgErro::FmtMsgErr(TextoEntregue, {entrega.recibo});
}

} // namespace zirk
