#include "model/tables/RepositorioTabelasArquivo.h"

#include "base/files/GravacaoSegura.h"
#include "base/files/LeituraArquivo.h"
#include "base/messages/TMsgErro.h"
#include "base/text/Cp1252.h"
#include "base/text/Texto.h"
#include "model/common/Excecoes.h"
#include "model/common/TClasseStr.h"
#include "model/tables/ElementoTabelaComposite.h"
#include "model/tables/TDefRepositorios.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>
#include <utility>

namespace zirk {

namespace {

// The two bytes that open the trailer line; a line that begins with them is never data.
constexpr std::string_view MarcaTrailer = "\x10\x0C";
constexpr int DigitosSoma = 10;

constexpr const char *ChamadaInvalida = "Chamada de método ínvalido em repositório (%s)";
constexpr const char *SalvarAntesDeRecuperar = "salvarTabelas antes de recuperarTabelas";
constexpr const char *ErroEscrita = "Erro de escrita no arquivo %s";

constexpr int TabelasLidas[] = {
    TDefRepositorios::UFs,
    TDefRepositorios::NaturezaOcupacao,
    TDefRepositorios::Representacoes,
    TDefRepositorios::OcupPrincipal1,
    TDefRepositorios::OcupPrincipal2,
    TDefRepositorios::Dependencias,
    TDefRepositorios::TipoBens,
    TDefRepositorios::TipoDivida,
    TDefRepositorios::TipoPagamentos,
    TDefRepositorios::TipoAtividadesRurais,
    TDefRepositorios::CondicoesExploracao,
    TDefRepositorios::Bancos,
    TDefRepositorios::TipoBensAR,
    TDefRepositorios::Paises,
    TDefRepositorios::Municipios,
    TDefRepositorios::TipoLogradouros,
    TDefRepositorios::Ceps,
    TDefRepositorios::BancosDebito,
};

bool EhTrailer(std::string_view linha)
{
    return linha.substr(0, MarcaTrailer.size()) == MarcaTrailer;
}

std::string SomaComoTexto(long long soma)
{
    return Texto::PreencherEsquerda(std::to_string(soma), DigitosSoma, '0');
}

// The whole file, or nothing when it cannot be opened or read.
std::optional<std::string> LerBytes(const std::string &caminho)
{
    std::string conteudo;
    if (!LeituraArquivo::LerTudo(caminho, conteudo))
        return std::nullopt;
    return conteudo;
}

template<class T>
std::shared_ptr<ColecaoSequencial<T>> Iterador(const std::shared_ptr<ListaPossuidora<T>> &lista)
{
    return std::make_shared<ColecaoSequencial<T>>(Visao(lista));
}

std::unique_ptr<ElementoTabela> CriarElemento(const std::vector<std::string> &campos)
{
    return std::make_unique<ElementoTabela>(campos[2], campos[3]);
}

} // namespace

RepositorioTabelasArquivo::RepositorioTabelasArquivo(std::string pastaTabelas, GravacaoSegura disco)
    : m_pastaTabelas(std::move(pastaTabelas))
    , m_disco(std::move(disco))
{
}

const std::map<int, RepositorioTabelasArquivo::Layout> &RepositorioTabelasArquivo::Layouts()
{
    static const std::map<int, Layout> layouts = [] {
        std::map<int, Layout> calculados;
        for (int numero : TabelasLidas)
            calculados[numero] = Layout {TDefRepositorios::CalcularDeslocamentos(numero),
                                         TDefRepositorios::CalcularTamanhoRegistro(numero)};
        return calculados;
    }();
    return layouts;
}

RepositorioTabelasArquivo::~RepositorioTabelasArquivo() = default;

RepositorioTabelasArquivo::Leitura
RepositorioTabelasArquivo::LerArquivo(int numero, const std::function<void(const Campos &)> &aoLer) const
{
    auto conteudo = LerBytes(TDefRepositorios::ObterNomeArquivo(m_pastaTabelas, numero));
    // Even the empty table has its trailer: an empty file is as good as a missing one.
    if (!conteudo || conteudo->empty())
        return Leitura::Ausente;
    const Layout &layout = Layouts().at(numero);
    int colunas = TDefRepositorios::ContarCampos(numero);
    // The sum is taken on the bytes as they are in the file; the columns are cut from those bytes
    // too, since the widths count bytes of the code page, and only then become UTF-8.
    long long soma = 0;
    std::vector<std::string_view> linhas = LeituraArquivo::SepararLinhas(*conteudo);
    for (std::string_view linha : linhas) {
        if (EhTrailer(linha))
            continue;
        soma = TClasseStr::SomarBytes(linha, soma);
        Campos campos(static_cast<size_t>(colunas) + 1);
        for (int coluna = 2; coluna <= colunas; ++coluna)
            campos[coluna] = Cp1252::ParaUtf8(TDefRepositorios::LerCampo(linha, layout.deslocamentos, coluna,
                                                                         layout.tamanhoRegistro, numero));
        aoLer(campos);
    }
    bool valido
        = EhTrailer(linhas.back()) && linhas.back().substr(MarcaTrailer.size()) == SomaComoTexto(soma);
    return valido ? Leitura::Valida : Leitura::Danificada;
}

template<class T, class Criar>
const RepositorioTabelasArquivo::Lista<T> &RepositorioTabelasArquivo::Carregar(Lista<T> &lista, int numero,
                                                                               Criar criar)
{
    if (!lista) {
        // The list stays even when the load fails, so that a damaged table is not read again.
        lista = std::make_shared<ListaPossuidora<T>>();
        Leitura leitura = LerArquivo(numero, [&](const Campos &campos) { lista->Adicionar(criar(campos)); });
        if (leitura != Leitura::Valida && !m_ignorarErroChecksum) {
            lista->Limpar();
            m_falhas[numero] = leitura;
        }
    }
    // A table that failed keeps failing: read as empty, it would blame every code the user types.
    if (auto falha = m_falhas.find(numero); falha != m_falhas.end()) {
        std::string nome = TDefRepositorios::ObterNomeArquivo(m_pastaTabelas, numero);
        if (falha->second == Leitura::Ausente)
            throw EInOutBasesError::ArquivoAusente(nome);
        throw EInOutBasesError::ErroChecksum(nome);
    }
    return lista;
}

const RepositorioTabelasArquivo::Lista<ElementoTabela> &
RepositorioTabelasArquivo::CarregarElementos(int numero)
{
    if (numero == TDefRepositorios::TipoLogradouros)
        // The name is both the code and the description; the second column is not read.
        return Carregar(m_elementos[numero], numero, [](const Campos &campos) {
            return std::make_unique<ElementoTabela>(campos[2], campos[2]);
        });
    return Carregar(m_elementos[numero], numero, CriarElemento);
}

IteratorTabela RepositorioTabelasArquivo::RecuperarElementos(int numero)
{
    return Iterador(CarregarElementos(numero));
}

IteratorTabela RepositorioTabelasArquivo::RecuperarNaturezaOcupacao()
{
    return RecuperarElementos(TDefRepositorios::NaturezaOcupacao);
}

IteratorTabela RepositorioTabelasArquivo::RecuperarOcupacaoPrincipal()
{
    // Both files go through Carregar on every request, which reads each once and raises again for
    // a file that failed: a damaged first-level file never reads as an empty table later.
    const auto &nivel2
        = Carregar(m_ocupacoesNivel2, TDefRepositorios::OcupPrincipal2, [](const Campos &campos) {
              auto ocupacao = std::make_unique<OcupacaoPrincipalNivel2>();
              ocupacao->SetCodigoNivel1(campos[2]);
              ocupacao->SetCodigo(campos[3]);
              ocupacao->SetDescricao(campos[4]);
              return ocupacao;
          });
    // A second-level row whose group is not in the first-level file belongs to no group.
    Carregar(m_ocupacoes, TDefRepositorios::OcupPrincipal1, [&nivel2](const Campos &campos) {
        auto filhos = std::make_shared<ListaPossuidora<ElementoTabela>>();
        for (const OcupacaoPrincipalNivel2 *ocupacao : nivel2->Itens())
            if (ocupacao->GetCodigoNivel1() == campos[2])
                filhos->Adicionar(
                    std::make_unique<ElementoTabela>(ocupacao->GetCodigo(), ocupacao->GetDescricao()));
        // The children iterator keeps the children list alive; it is the only owner.
        return std::make_unique<ElementoTabelaComposite>(campos[2], campos[3], Iterador(filhos));
    });
    // Each group keeps one children iterator for the whole run; every request starts them over.
    ElementoTabelaComposite::RebobinarFilhos(m_ocupacoes->Itens());
    return Iterador(m_ocupacoes);
}

IteratorRepresentacao RepositorioTabelasArquivo::RecuperarRepresentacoes()
{
    return Iterador(Carregar(m_representacoes, TDefRepositorios::Representacoes, [](const Campos &campos) {
        auto representacao = std::make_unique<Representacao>();
        representacao->SetCodigo(campos[2]);
        representacao->SetCidade(campos[3]);
        representacao->SetPais(campos[4]);
        representacao->SetRepresentacao(campos[5]);
        return representacao;
    }));
}

IteratorCEP RepositorioTabelasArquivo::RecuperarCeps()
{
    return Iterador(Carregar(m_ceps, TDefRepositorios::Ceps, [](const Campos &campos) {
        auto cep = std::make_unique<Cep>();
        cep->SetCodigoMunicipio(campos[2]);
        cep->SetCEPInicial(campos[3]);
        cep->SetCEPFinal(campos[4]);
        return cep;
    }));
}

IteratorTabela RepositorioTabelasArquivo::RecuperarUFs()
{
    return RecuperarElementos(TDefRepositorios::UFs);
}
IteratorTabela RepositorioTabelasArquivo::RecuperarMunicipios()
{
    return RecuperarElementos(TDefRepositorios::Municipios);
}
IteratorTabela RepositorioTabelasArquivo::RecuperarPaises()
{
    return RecuperarElementos(TDefRepositorios::Paises);
}
IteratorTabela RepositorioTabelasArquivo::RecuperarTipoLogradouros()
{
    return RecuperarElementos(TDefRepositorios::TipoLogradouros);
}
IteratorTabela RepositorioTabelasArquivo::RecuperarDependencias()
{
    return RecuperarElementos(TDefRepositorios::Dependencias);
}
IteratorTabela RepositorioTabelasArquivo::RecuperarTipoBens()
{
    return RecuperarElementos(TDefRepositorios::TipoBens);
}
IteratorTabela RepositorioTabelasArquivo::RecuperarTipoBensAR()
{
    return RecuperarElementos(TDefRepositorios::TipoBensAR);
}
IteratorTabela RepositorioTabelasArquivo::RecuperarTipoDivida()
{
    return RecuperarElementos(TDefRepositorios::TipoDivida);
}
IteratorTabela RepositorioTabelasArquivo::RecuperarTipoPagamentos()
{
    return RecuperarElementos(TDefRepositorios::TipoPagamentos);
}
IteratorTabela RepositorioTabelasArquivo::RecuperarTipoAtividadesRurais()
{
    return RecuperarElementos(TDefRepositorios::TipoAtividadesRurais);
}
IteratorTabela RepositorioTabelasArquivo::RecuperarCondicoesExploracao()
{
    return RecuperarElementos(TDefRepositorios::CondicoesExploracao);
}
IteratorTabela RepositorioTabelasArquivo::RecuperarBancos()
{
    return RecuperarElementos(TDefRepositorios::Bancos);
}
IteratorTabela RepositorioTabelasArquivo::RecuperarBancosDebito()
{
    return RecuperarElementos(TDefRepositorios::BancosDebito);
}

template<class T, class Colunas>
void RepositorioTabelasArquivo::Gravar(const Lista<T> &lista, int numero, Colunas colunas) const
{
    if (!lista)
        throw Exception(TMsgErro::FmtMsgErr(ChamadaInvalida, {SalvarAntesDeRecuperar}));
    const Layout &layout = Layouts().at(numero);
    std::string nome = TDefRepositorios::ObterNomeArquivo(m_pastaTabelas, numero);
    std::string conteudo;
    long long soma = 0;
    for (const T *item : lista->Itens()) {
        std::string linha(static_cast<size_t>(layout.tamanhoRegistro), ' ');
        int coluna = 2;
        for (const std::string &valor : colunas(*item))
            linha = TDefRepositorios::GravarCampo(std::move(linha), layout.deslocamentos,
                                                  Cp1252::DeUtf8(valor), coluna++, numero);
        soma = TClasseStr::SomarBytes(linha, soma);
        conteudo += linha + "\r\n";
    }
    // As in the files the program ships, nothing follows the trailer, not even a line end.
    conteudo += std::string(MarcaTrailer) + SomaComoTexto(soma);

    std::error_code erro;
    std::filesystem::create_directories(std::filesystem::path(nome).parent_path(), erro);
    // Written whole or not at all, so a failure never leaves half a table behind.
    if (erro || !m_disco.GravarArquivo(nome, conteudo))
        throw EInOutError(TMsgErro::FmtMsgErr(ErroEscrita, {nome}));
}

void RepositorioTabelasArquivo::SalvarElementos(int numero)
{
    auto tabela = m_elementos.find(numero);
    Gravar(tabela == m_elementos.end() ? Lista<ElementoTabela>() : tabela->second, numero,
           [](const ElementoTabela &e) {
               return std::vector<std::string> {e.GetCodigo(), e.GetDescricao()};
           });
}

void RepositorioTabelasArquivo::SalvarUFs()
{
    SalvarElementos(TDefRepositorios::UFs);
}
void RepositorioTabelasArquivo::SalvarNaturezaOcupacao()
{
    SalvarElementos(TDefRepositorios::NaturezaOcupacao);
}
void RepositorioTabelasArquivo::SalvarDependencias()
{
    SalvarElementos(TDefRepositorios::Dependencias);
}
void RepositorioTabelasArquivo::SalvarTipoBens()
{
    SalvarElementos(TDefRepositorios::TipoBens);
}
void RepositorioTabelasArquivo::SalvarTipoDivida()
{
    SalvarElementos(TDefRepositorios::TipoDivida);
}

void RepositorioTabelasArquivo::SalvarRepresentacoes()
{
    Gravar(m_representacoes, TDefRepositorios::Representacoes, [](const Representacao &r) {
        return std::vector<std::string> {r.GetCodigo(), r.GetCidade(), r.GetPais(), r.GetRepresentacao()};
    });
}

void RepositorioTabelasArquivo::SalvarOcupacaoPrincipal()
{
    // Both files: the groups as they stand, and every second-level row as it was read (rows of no
    // group included, so that saving loses nothing).
    Gravar(m_ocupacoes, TDefRepositorios::OcupPrincipal1, [](const ElementoTabela &e) {
        return std::vector<std::string> {e.GetCodigo(), e.GetDescricao()};
    });
    Gravar(m_ocupacoesNivel2, TDefRepositorios::OcupPrincipal2, [](const OcupacaoPrincipalNivel2 &o) {
        return std::vector<std::string> {o.GetCodigoNivel1(), o.GetCodigo(), o.GetDescricao()};
    });
}

} // namespace zirk
