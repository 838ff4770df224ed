#pragma once

#include "textformat/declaration/CalculosDaDeclaracao.h"
#include "textformat/declaration/DocumentoAjusteTXT.h"
#include "textformat/declaration/FabricaDeclaracaoCentralTXT.h"
#include "textformat/declaration/IRepositorioDeclaracaoCentral.h"

#include <functional>
#include <memory>
#include <string>

namespace zirk {

class DeclaracaoCompleta;
class IFachadaZirk;

// Reads and writes one whole declaration over one file of the delivery format: the delivery file
// and the backup copy written from the declaration held in the model, a declaration file read back
// into it, the header of a file read and verified, and a delivery receipt checked against its
// declaration. It reaches the model only through the facade and the records only through the
// mapping. A repository is made for one operation on one file.
class RepositorioDeclaracaoCentralTXT : public IRepositorioDeclaracaoCentral
{
public:
    static constexpr const char *MensagemSemFachada
        = "Operação indisponível: o arquivo da declaração foi aberto sem a fachada do programa.";

    // The file is not touched. The facade is needed only by the operations that read a declaration
    // into the program or write one from it; without it they raise MensagemSemFachada. The file is
    // written on `disco`.
    RepositorioDeclaracaoCentralTXT(int tipo, std::string nomeArquivo, DocumentoTXT::Progresso progresso = {},
                                    std::shared_ptr<IFachadaZirk> fachada = nullptr,
                                    GravacaoSegura disco = {});
    ~RepositorioDeclaracaoCentralTXT() override;
    RepositorioDeclaracaoCentralTXT(const RepositorioDeclaracaoCentralTXT &) = delete;
    RepositorioDeclaracaoCentralTXT &operator=(const RepositorioDeclaracaoCentralTXT &) = delete;

    // Reads the file's lines the first time; later calls do nothing.
    void Abrir();
    IdDeclaracaoPtr LerIdDeclaracao() override;
    // Last year's key, with that file's header verified.
    IdDeclaracaoPtr LerIdDeclaracaoExercicioAnterior();
    void ValidarArquivo() override;
    void ValidarArquivoExercicioAnterior();
    // Last year's files named ".F2B" carry no usable header control number.
    bool VerificarControleHeader() const;

    // The delivery file of the declaration as it stands (the delivery operation, EntregaDeclaracao,
    // marks it as delivered first): assembled, hashed, sealed, closed by the receipt summary and
    // written. `antesDeSubstituir` runs while the new file waits, whole, beside the old one; when it
    // raises, the old file stays.
    void GravarParaEntrega(Declaracao &declaracao,
                           const std::function<void()> &antesDeSubstituir = {}) override;
    // The backup copy: accents kept, the simplified model's dependants included, a zero hash and no
    // receipt summary.
    void GravarComoCopia(Declaracao &declaracao) override;
    Declaracao *LerDeclaracao(const IdDeclaracao &id) override;
    // Takes over into the declaration of `id` what a new declaration keeps of last year's file, whose
    // header was read. An `id` whose receipt is "-" asks for no receipt of last year's, and leaves
    // with an empty one.
    void ImportarExercicioAnterior(IdDeclaracao &id);
    // The document's lines for the declaration, header to trailer, the model's shared figures
    // computed once as `calculos`. The delivery file of the simplified model leaves out the
    // dependants, which its backup copy keeps.
    void MontarRegistros(Declaracao &declaracao, const CalculosDaDeclaracao &calculos,
                         bool paraEntrega = false);

    // The caller owns the list, and the list its records.
    std::unique_ptr<ListaRegistros> ObterRegistros(const std::string &codigo);
    std::unique_ptr<ListaRegistros> ObterRegistros(const std::string &prefixo, const std::string &codigo);
    // The first "RC" of a receipt file; the repository keeps it.
    TRegistroZirkTXT &RegistroRecibo();
    // The header's hash, ten digits as written.
    std::string ObterHash();
    // `valor` is not used: the receipt's own lines are checked.
    void VerificarRecibo(const IdDeclaracao &id, const std::string &valor);
    void VerificarReciboExercicioAnterior(const IdDeclaracao &id, const std::string &valor);
    // Puts a receipt number into the header of an opened delivery file and seals the header with
    // `texto` as its hash (the caller gives the file's own); the file is rewritten without a backup.
    void RegravarHash(const std::string &texto);
    // The lines as they are, into the folder of transmitted declarations under the same name.
    void GravarCopiaTransmitida(const std::string &pastaTransmitidas);
    const std::string &GetNomeArquivo() const { return m_nomeArquivo; }

private:
    IFachadaZirk &Fachada();
    void Adicionar(std::unique_ptr<ListaRegistros> registros);
    // The lines of a list family's records, each made as its record is filled, one record filled
    // again for every item.
    template<class F, class D> void AdicionarFamilia(D &declaracao);
    void AdicionarRegistrosDoModelo(Declaracao &declaracao, const CalculosDaDeclaracao &calculos,
                                    bool paraEntrega);
    void LerRegistrosDaDeclaracao(const IdDeclaracao &id, Declaracao &resultado);
    void DescreverCodigos(Contribuinte &contribuinte);
    void LerListas();
    void LerRegistrosDoModelo(Declaracao &resultado);
    void LerRegistrosCompleta(DeclaracaoCompleta &completa);
    void LerMeses();
    void LerRendaVariavel();
    void LerAtividadeRural();
    // The list of a record family (of one side, for a family by side) filled item by item from the
    // family's records, on the facade's door: the list is taken, each item read is included in the
    // file's order, and the list is saved, also when reading fails, so that what was included stays
    // stored. A list whose rows carry a running key then continues after the largest key read.
    template<class F, class... Lado> void LerLista(Lado... lado);
    // A part of which the declaration has one record, read from the family's first record into the
    // part on the facade's door, and saved also when reading fails or the file has no such record.
    template<class F> void LerParte();
    // The herds of one side, each copied onto the declaration's herd of its species.
    template<class F> void CopiarRebanhos(bool exterior);
    // Brasil, then Exterior: the assets, then the debts.
    template<class Bens, class Dividas> void LerBensEDividasAR();
    void ImportarAtividadeRuralExercicioAnterior();
    void ImportarRegistrosExercicioAnterior(IdDeclaracao &id, Declaracao &declaracao);

    int m_tipo;
    std::string m_nomeArquivo;
    DocumentoTXT::Progresso m_progresso;
    GravacaoSegura m_disco;
    std::unique_ptr<DocumentoAjusteTXT> m_documento;
    std::shared_ptr<IFachadaZirk> m_fachada;
    IdDeclaracaoPtr m_chave;
    bool m_aberto = false;
    std::unique_ptr<ListaRegistros> m_recibo;
};

} // namespace zirk
