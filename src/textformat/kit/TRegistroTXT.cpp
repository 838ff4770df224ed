/*
 * Writes a fixed-width line from a record's fields and cuts a line back into them. The fields are
 * either added one by one or copied whole from a compiled layout; m_exato tells whether they are
 * still just that copy, and so whether a name is found through the layout's index or by walking
 * the fields. m_posicao holds the next free column: it places each added field, sizes the line
 * being written and gives the length a line must have to be read.
 */
#include "textformat/kit/TRegistroTXT.h"

#include "base/messages/TMsgErro.h"
#include "base/text/Texto.h"
#include "model/common/Excecoes.h"

#include <algorithm>
#include <utility>

namespace zirk {

void TRegistroTXT::IniciarLayout(const std::string &codigo)
{
    m_codigo = codigo;
    // The fields go before the layout they came from, since they may point to names that it owns.
    m_campos.clear();
    m_exato = false;
    m_compilado.reset();
    m_posicao = 0;
}

void TRegistroTXT::AdicionarCampo(const std::string &nome, const std::string &tipo)
{
    Adicionar(nome, tipo, false);
}

void TRegistroTXT::AdicionarCampoControle(const std::string &nome, const std::string &tipo, bool controle)
{
    Adicionar(nome, tipo, controle);
}

void TRegistroTXT::AdicionarCampo(const std::string &nome, const TCampoTXT::Tipo &tipo, bool controle)
{
    Adicionar(nome, tipo, controle);
}

void TRegistroTXT::ReservarCampos(size_t quantos)
{
    m_campos.reserve(quantos);
}

void TRegistroTXT::AssumirCampos(std::shared_ptr<const LayoutCompilado> compilado)
{
    // The old fields are replaced while the old layout is still held, and the pointer is moved
    // only after its fields and length have been copied.
    m_campos = compilado->campos;
    m_posicao = compilado->tamanho;
    m_compilado = std::move(compilado);
    m_exato = true;
}

bool TRegistroTXT::Reiniciar()
{
    if (!m_exato)
        return false;
    for (size_t lugar = 0; lugar < m_campos.size(); ++lugar)
        Restaurar(lugar);
    return true;
}

bool TRegistroTXT::Reiniciar(const std::vector<int> &lugares)
{
    if (!m_exato)
        return false;
    for (const int lugar : lugares)
        Restaurar(static_cast<size_t>(lugar));
    return true;
}

void TRegistroTXT::Restaurar(size_t lugar)
{
    const auto emInteiro = static_cast<int>(lugar);
    // at() throws std::out_of_range for a place beyond the fields before the layout's own list,
    // which is not bounds-checked, is indexed with it.
    if (emInteiro != m_compilado->lugarCodigo && emInteiro != m_compilado->lugarCpf)
        m_campos.at(lugar).GetCampo().TomarConteudo(m_compilado->campos[lugar].GetCampo());
}

TCampoTXT *TRegistroTXT::CampoDaMoldura(int LayoutCompilado::*lugar, std::string_view nome)
{
    // A place means something only while the fields are exactly the layout's; otherwise, or when
    // the layout has no such field, the name decides.
    if (const LayoutCompilado *compilado = Compilado();
        compilado && compilado->*lugar != IndiceCampos::Ausente)
        return &m_campos[static_cast<size_t>(compilado->*lugar)].GetCampo();
    return BuscarCampo(nome);
}

template<class Tipo> void TRegistroTXT::Adicionar(const std::string &nome, const Tipo &tipo, bool controle)
{
    // One more field makes the layout's index incomplete, so lookups turn to comparing names.
    // m_compilado stays, because the fields copied from it still use its names.
    m_exato = false;
    // Widths of 2, 11 and 60 give starts 0, 2 and 13 and a record of 73 columns. A refused
    // typespec throws here, with the fields and m_posicao as they were.
    TCampoReg &campo = m_campos.emplace_back(nome, tipo, controle);
    campo.SetInicio(m_posicao);
    m_posicao += campo.GetCampo().GetTamanho();
}

TCampoTXT &TRegistroTXT::ObterCampo(std::string_view nome)
{
    // The const lookup does the work; casting the const away is valid because this overload runs
    // only on a non-const record.
    return const_cast<TCampoTXT &>(std::as_const(*this).ObterCampo(nome));
}

const TCampoTXT &TRegistroTXT::ObterCampo(std::string_view nome) const
{
    if (const TCampoTXT *campo = BuscarCampo(nome))
        return *campo;
    throw EInvalido("Campo não encontrado: " + std::string(nome) + " no Registro tipo " + m_codigo + ".");
}

const TCampoTXT *TRegistroTXT::BuscarCampo(std::string_view nome) const
{
    // With an index its answer is final: a name it lacks is not sought again among the fields.
    if (const IndiceCampos *indice = Indice()) {
        const int lugar = indice->Buscar(nome);
        return lugar == IndiceCampos::Ausente ? nullptr : &m_campos[static_cast<size_t>(lugar)].GetCampo();
    }
    for (const auto &campo : m_campos) {
        // The lengths first, here where the call would cost more than most comparisons.
        const std::string &proprio = campo.GetCampo().GetNome();
        if (proprio.size() == nome.size() && Texto::IguaisSemCaixa(proprio, nome))
            return &campo.GetCampo();
    }
    return nullptr;
}

TCampoTXT *TRegistroTXT::BuscarCampo(std::string_view nome)
{
    return const_cast<TCampoTXT *>(std::as_const(*this).BuscarCampo(nome));
}

int TRegistroTXT::Inteiro(std::string_view nome) const
{
    return ObterCampo(nome).GetConteudoInteiro();
}

std::string TRegistroTXT::GerarLinha() const
{
    std::string linha;
    AcrescentarLinha(linha);
    return linha;
}

std::pair<size_t, size_t> TRegistroTXT::AcrescentarLinha(std::string &destino, const TCampoTXT *campo) const
{
    std::pair<size_t, size_t> colunas {0, 0};
    // Each field writes over its own columns of a line of the record's length; a number that only
    // its text can write, which may take more columns, has the line made field after field instead.
    const size_t inicioLinha = destino.size();
    // The line goes after whatever destino already holds, so a field's address is inicioLinha plus
    // its own start.
    destino.resize(inicioLinha + static_cast<size_t>(m_posicao), ' ');
    bool emSeusLugares = true;
    for (const auto &reg : m_campos) {
        emSeusLugares = reg.GetCampo().EscreverColunas(destino.data() + inicioLinha + reg.GetInicio());
        if (!emSeusLugares)
            break;
        // The field is recognised by its address, so a copy of it or a field of another record
        // leaves {0, 0}.
        if (&reg.GetCampo() == campo)
            colunas = {static_cast<size_t>(reg.GetInicio()),
                       static_cast<size_t>(reg.GetInicio() + campo->GetTamanho())};
    }
    if (emSeusLugares)
        return colunas;
    // Drops the partly written line and keeps what destino held before it.
    destino.resize(inicioLinha);
    for (const auto &reg : m_campos) {
        // The start is measured, not taken from GetInicio, since a wider number pushes the later
        // fields along: with widths 5 and 3, a first field that takes 7 columns puts the second at
        // {7, 10} instead of {5, 8}.
        const size_t inicio = destino.size() - inicioLinha;
        reg.GetCampo().AcrescentarFormatado(destino);
        if (&reg.GetCampo() == campo)
            colunas = {inicio, destino.size() - inicioLinha};
    }
    return colunas;
}

void TRegistroTXT::VerificarComprimento(const std::string &linha) const
{
    const size_t comprimento = Texto::Comprimento(linha);
    if (comprimento != static_cast<size_t>(TamanhoRegistro()))
        throw EInvalido(
            TMsgErro::FmtMsgErr("Tamanho da linha (%d) diferente do tamanho do registro %s (%d)",
                                {static_cast<long long>(comprimento), m_codigo, TamanhoRegistro()}));
}

void TRegistroTXT::LerLinha(const std::string &linha)
{
    // Once the length is right, no cut below starts past the line's end. A field that refuses its
    // text throws, so those before it keep their new values and the rest their old ones.
    VerificarComprimento(linha);
    // A line of single bytes (every normalised line) is cut where it stands.
    if (Texto::SoAscii(linha)) {
        for (auto &campo : m_campos)
            campo.GetCampo().SetConteudo(linha.substr(static_cast<size_t>(campo.GetInicio()),
                                                      static_cast<size_t>(campo.GetCampo().GetTamanho())));
        return;
    }
    // Starts and widths count characters, and one outside ASCII takes several bytes; decoded to
    // one unit each, they can be cut by column and encoded back.
    const std::u32string caracteres = Texto::Decodificar(linha);
    for (auto &campo : m_campos) {
        const size_t inicio = static_cast<size_t>(campo.GetInicio());
        const size_t tamanho = static_cast<size_t>(campo.GetCampo().GetTamanho());
        campo.GetCampo().SetConteudo(
            Texto::Codificar(std::u32string_view(caracteres).substr(inicio, tamanho)));
    }
}

int TRegistroTXT::TamanhoRegistro() const
{
    // Each field starts where the ones before it end, so the next start is the record's length.
    return m_posicao;
}

bool TRegistroTXT::TemConteudo() const
{
    return std::any_of(m_campos.begin(), m_campos.end(),
                       [](const auto &campo) { return campo.GetCampo().TemConteudo(); });
}

} // namespace zirk
