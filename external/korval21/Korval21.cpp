#include "korval21.h"

#include "base/settings/ArquivoIni.h"
#include "base/text/Texto.h"
#include "textformat/checksum/HashAdaptor.h"
#include "textformat/declaration/FabricaDeclaracaoCentralTXT.h"
#include "textformat/declaration/RepositorioDeclaracaoCentralTXT.h"
#include "textformat/kit/ArquivosEntrega.h"
#include "textformat/kit/DocumentoTXT.h"

#include <plixor32.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <dlfcn.h>

namespace {

using zirk::DocumentoTXT;
using zirk::FabricaDeclaracaoCentralTXT;

constexpr const char *ArquivoControle = "KORVAL21.INI";
constexpr const char *Secao = "Korval";

// The moment of reception; a declaration received after the deadline is delivered with a fine.
struct Momento
{
    int dia = 0, mes = 0, ano = 0, hora = 0, minuto = 0, segundo = 0;

    bool operator>(const Momento &outro) const { return Chave() > outro.Chave(); }
    long long Chave() const
    {
        return ((((ano * 100LL + mes) * 100 + dia) * 100 + hora) * 100 + minuto) * 100 + segundo;
    }
};

constexpr Momento Prazo {30, 4, 2007, 23, 59, 59};

// The fine for a late delivery, as the notice of the tax authority sets it: one per cent of the tax
// due for each calendar month or part of one from the deadline to the delivery, at most twenty per
// cent, never below the least fine; due within forty-five days of the delivery, the day the notice
// is received.
struct Multa
{
    static constexpr long long MinimaEmCentavos = 16574;
    static constexpr int PercentualMaximo = 20;
    static constexpr int DiasParaPagar = 45;
    // The notice's two digits of months.
    static constexpr int MesesAnotaveis = 99;

    // The months of May 2007 onwards the delivery fell in, May itself the first.
    static int Meses(const Momento &entrega)
    {
        return (entrega.ano - Prazo.ano) * 12 + entrega.mes - Prazo.mes;
    }

    static long long ValorEmCentavos(long long impostoDevidoEmCentavos, int meses)
    {
        const int percentual = std::min(meses, PercentualMaximo);
        const long long proporcional = (impostoDevidoEmCentavos * percentual + 50) / 100;
        return std::max(proporcional, MinimaEmCentavos);
    }

    // "aaaammdd", the form of the notice's due date.
    static std::string Vencimento(const Momento &entrega)
    {
        using namespace std::chrono;
        const year_month_day data {sys_days(year_month_day(year(entrega.ano), month(unsigned(entrega.mes)),
                                                           day(unsigned(entrega.dia))))
                                   + days(DiasParaPagar)};
        char texto[16];
        std::snprintf(texto, sizeof texto, "%04d%02u%02u", int(data.year()), unsigned(data.month()),
                      unsigned(data.day()));
        return texto;
    }
};

// The folder of this library, ending in '/': its control file and signing key lie there.
std::string PastaDaBiblioteca()
{
    Dl_info info {};
    if (dladdr(reinterpret_cast<void *>(&EnviarDeclaracaoEx), &info) == 0 || info.dli_fname == nullptr)
        return "./";
    return std::filesystem::path(info.dli_fname).parent_path().string() + "/";
}

Momento Relogio(const zirk::ArquivoIni &controle)
{
    Momento m;
    const std::string data = controle.Ler(Secao, "Data").value_or("");
    if (std::sscanf(data.c_str(), "%d/%d/%d %d:%d:%d", &m.dia, &m.mes, &m.ano, &m.hora, &m.minuto, &m.segundo)
        == 6)
        return m;
    const std::time_t agora = std::time(nullptr);
    std::tm local {};
    localtime_r(&agora, &local);
    return {local.tm_mday, local.tm_mon + 1, local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec};
}

// A text into a buffer of `tamanho` bytes, cut when longer and always terminated.
void Copiar(char *destino, size_t tamanho, const std::string &texto)
{
    if (destino == nullptr || tamanho == 0)
        return;
    const size_t n = std::min(texto.size(), tamanho - 1);
    std::memcpy(destino, texto.data(), n);
    destino[n] = '\0';
}

class Recibo
{
public:
    // `impostoDevido` (in cents) is the one the declaration's receipt summary states, which a late
    // delivery's fine is a part of.
    Recibo(std::string cpf, std::string hash, Momento momento, std::string pasta, long long impostoDevido,
           bool certificado)
        : m_cpf(std::move(cpf))
        , m_hash(std::move(hash))
        , m_momento(momento)
        , m_pasta(std::move(pasta))
        , m_impostoDevido(impostoDevido)
        , m_certificado(certificado)
    {
    }

    std::string Gerar(bool comMulta)
    {
        Adicionar(Registro("HC"));
        Adicionar(RegistroRecepcao());
        if (comMulta)
            Adicionar(RegistroMulta());
        Adicionar(Registro("TC"));
        return m_conteudo;
    }

private:
    std::unique_ptr<zirk::TRegistroZirkTXT> Registro(const std::string &codigo, bool comCpf = true) const
    {
        auto registro = FabricaDeclaracaoCentralTXT::CriarRegistro(DocumentoTXT::TipoRecibo, codigo);
        registro->ObterCampo("NR_REG").SetConteudo(codigo);
        if (comCpf)
            registro->ObterCampo("NR_CPF").SetConteudo(m_cpf);
        return registro;
    }

    std::unique_ptr<zirk::TRegistroZirkTXT> RegistroRecepcao() const
    {
        auto rc = Registro("RC");
        const std::pair<const char *, int> campos[]
            = {{"DIAREC", m_momento.dia},   {"MESREC", m_momento.mes},    {"ANOREC", m_momento.ano},
               {"HORAREC", m_momento.hora}, {"MINREC", m_momento.minuto}, {"SEGREC", m_momento.segundo}};
        for (const auto &[nome, valor] : campos)
            rc->ObterCampo(nome).SetConteudoInteiro(valor);
        rc->ObterCampo("LOCALREC").SetConteudo("KORVAL21 SUBSTITUTO");
        rc->ObterCampo("NR_REMESSA").SetConteudo("0001");
        rc->ObterCampo("ASSINATURA").SetConteudo(Assinatura());
        rc->ObterCampo("GATEWAY").SetConteudoInteiro(1);
        // Only a declaration signed with a digital certificate names the certificate's holder.
        if (m_certificado)
            rc->ObterCampo("NI_ASSINATURA_DECL").SetConteudo(m_cpf);
        return rc;
    }

    // Each field in its layout's order, as the notice of a real delivery carries it: the months and
    // the fine from the dates and the tax due, the due date as year, month and day.
    std::unique_ptr<zirk::TRegistroZirkTXT> RegistroMulta() const
    {
        const int meses = Multa::Meses(m_momento);
        auto nc = Registro("NC", false);
        nc->ObterCampo("IN_ACAOFISCAL").SetConteudoInteiro(0);
        nc->ObterCampo("NM_DELEGADO").SetConteudo("DELEGADO SUBSTITUTO");
        nc->ObterCampo("NM_MATRIC_DELEGADO").SetConteudo("00000001");
        nc->ObterCampo("NR_CARGO").SetConteudoInteiro(1);
        nc->ObterCampo("NR_UA").SetConteudo("0000001");
        nc->ObterCampo("NM_UA").SetConteudo("UNIDADE SUBSTITUTA");
        nc->ObterCampo("DT_VENCIMENTO").SetConteudo(Multa::Vencimento(m_momento));
        nc->ObterCampo("QT_MESES").SetConteudoInteiro(std::min(meses, Multa::MesesAnotaveis));
        nc->ObterCampo("VR_MULTA")
            .SetConteudo(std::to_string(Multa::ValorEmCentavos(m_impostoDevido, meses)));
        // The notice's number: the year and the declaration's hash, one per delivery.
        nc->ObterCampo("NR_DISTRIBUICAO").SetConteudo(std::to_string(Prazo.ano) + m_hash);
        nc->ObterCampo("IN_OBRIGATORIEDADE").SetConteudo("1");
        nc->ObterCampo("TP_DELEGACIA").SetConteudo("DELEGACIA DA DRAVONA EM");
        return nc;
    }

    std::string Assinatura() const
    {
        PlixorDefinirPasta(m_pasta.c_str());
        char assinatura[11] = {};
        PlixorAssinar(assinatura, ("000" + m_cpf).c_str(), m_hash.c_str(), m_momento.dia, m_momento.mes,
                      m_momento.ano, m_momento.hora, m_momento.minuto, m_momento.segundo);
        return assinatura;
    }

    // Each line's control number continues the one before, from "0". The texts are plain ASCII, so
    // the line as generated is the line the reader normalises.
    void Adicionar(std::unique_ptr<zirk::TRegistroZirkTXT> registro)
    {
        const std::string linha = registro->GerarLinha();
        const std::string corpo = linha.substr(0, linha.size() - 10);
        m_anterior = zirk::HashAdaptor::NumeroControleEncadeado(corpo, m_anterior);
        m_conteudo += corpo + m_anterior + "\r\n";
    }

    std::string m_cpf;
    std::string m_hash;
    Momento m_momento;
    std::string m_pasta;
    long long m_impostoDevido;
    bool m_certificado;
    std::string m_anterior = "0";
    std::string m_conteudo;
};

// The tax due of the declaration's receipt summary, in cents: its digits as the file holds them.
long long ImpostoDevido(zirk::RepositorioDeclaracaoCentralTXT &declaracao)
{
    const auto resumo = declaracao.ObterRegistros("DR");
    if (resumo->Vazia())
        throw std::runtime_error("a declaração não tem o registro DR.");
    return std::stoll((*resumo)[0]->ObterCampo("VR_IMPDEV").GetConteudoFormatado());
}

// Written whole under a temporary name, then renamed: a receipt is never half there.
void GravarRecibo(const std::string &caminho, const std::string &conteudo)
{
    const std::string temporario = caminho + ".korval";
    {
        std::ofstream saida(temporario, std::ios::binary | std::ios::trunc);
        saida << conteudo;
        if (!saida.flush())
            throw std::runtime_error("Não foi possível gravar o recibo " + caminho + ".");
    }
    std::filesystem::rename(temporario, caminho);
}

int32_t Enviar(const std::string &arquivo, bool certificado, std::string &mensagem, std::string &segundo)
{
    const std::string pasta = PastaDaBiblioteca();
    zirk::ArquivoIni controle(pasta + ArquivoControle);
    controle.Carregar();
    if (const auto recusa = controle.Ler(Secao, "Recusar")) {
        mensagem = *recusa;
        return KORVAL21_RECUSADA;
    }
    zirk::RepositorioDeclaracaoCentralTXT declaracao(DocumentoTXT::TipoDeclaracao, arquivo);
    const zirk::IdDeclaracaoPtr id = declaracao.LerIdDeclaracao();
    declaracao.ValidarArquivo();
    const Momento momento = Relogio(controle);
    const bool comMulta = momento > Prazo;
    Recibo recibo(id->GetCPF(), declaracao.ObterHash(), momento, pasta, ImpostoDevido(declaracao),
                  certificado);
    // Steered by the control file, the delivery is reported without its receipt, or with a receipt
    // cut inside its reception record, as a lost connection can leave it.
    const std::string estadoRecibo = controle.Ler(Secao, "Recibo").value_or("");
    std::string conteudo = recibo.Gerar(comMulta);
    if (estadoRecibo == "danificado")
        conteudo.resize(conteudo.find("\r\n") + 2 + 40);
    if (estadoRecibo != "ausente")
        GravarRecibo(zirk::ArquivosEntrega::Recibo(arquivo), conteudo);
    segundo = "0001";
    mensagem = comMulta ? "Declaração recebida após o prazo (substituto do Velixamar, sem rede)."
                        : "Declaração recebida (substituto do Velixamar, sem rede).";
    return comMulta ? KORVAL21_ENTREGUE_COM_MULTA : KORVAL21_ENTREGUE;
}

} // namespace

extern "C" {

int32_t EnviarDeclaracaoEx(void *, char *arquivo, int32_t certificado, char *mensagem, char *segundo)
{
    std::string textoMensagem;
    std::string textoSegundo;
    int32_t resultado = KORVAL21_RECUSADA;
    if (arquivo == nullptr || std::memchr(arquivo, '\0', KORVAL21_TAMANHO_ARQUIVO) == nullptr) {
        textoMensagem = "Nome de arquivo inválido.";
    } else {
        try {
            resultado = Enviar(arquivo, certificado == 1, textoMensagem, textoSegundo);
        } catch (const std::exception &erro) {
            textoMensagem = std::string("Declaração recusada: ") + erro.what();
            resultado = KORVAL21_RECUSADA;
        } catch (...) {
            textoMensagem = "Declaração recusada.";
            resultado = KORVAL21_RECUSADA;
        }
    }
    Copiar(mensagem, KORVAL21_TAMANHO_MENSAGEM, textoMensagem);
    Copiar(segundo, KORVAL21_TAMANHO_SEGUNDO, textoSegundo);
    return resultado;
}

} // extern "C"
