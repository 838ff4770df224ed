#pragma once

#include "facade/IFachadaZirk.h"
#include "model/common/IdDeclaracao.h"

#include <memory>
#include <string>

namespace zirk {

class RepositorioDeclaracaoCentralTXT;

// Reads a declaration from a file of the delivery format into the store: this year's delivery file
// or backup copy (a restore), or last year's (an import). The file whose key was read is kept, so
// that the key and the data come from one reading. Reading a key checks the whole file (every line's
// control number and the header) and the CPF it gives, before anything of the store is touched; the
// callers replace the stored declaration inside a TransacaoDeclaracao.
class ImportadorTXT
{
public:
    explicit ImportadorTXT(std::shared_ptr<IFachadaZirk> fachada);
    ~ImportadorTXT();

    // Last year's file: its key (identifier and CPF from the header's CPF, Nome, Completa, Gerada
    // false), the file checked whole. The file stays kept.
    IdDeclaracaoPtr LerIdDeclaracaoExercicioAnterior(const std::string &arquivo);
    // What a new declaration takes of last year's file into the declaration of `id` (created with the
    // key's model when missing). Without last year's receipt (SetSemRecibo) no receipt number is taken.
    void ImportarDeclaracaoExercicioAnterior(const std::string &arquivo, IdDeclaracao &id);
    // This year's file: the key its header gives, the file checked whole. The file stays kept.
    IdDeclaracaoPtr LerIdDeclaracao(const std::string &arquivo);
    // Every record of this year's file into the declaration of `id`; the kept file is then forgotten.
    void ImportarDeclaracao(const std::string &arquivo, const IdDeclaracao &id);
    void FecharArquivo();
    void SetSemRecibo(bool semRecibo) { m_semRecibo = semRecibo; }

    // The receipt of a file, as ArquivosEntrega::ReciboExistente finds it; empty when there is none.
    static std::string AcharRecibo(const std::string &arquivo);

private:
    RepositorioDeclaracaoCentralTXT &Abrir(int tipo, const std::string &arquivo);
    // A header's CPF becomes the name of a folder of the store: only a valid CPF may.
    static void ValidarCPF(const IdDeclaracao &id);

    std::shared_ptr<IFachadaZirk> m_fachada;
    std::unique_ptr<RepositorioDeclaracaoCentralTXT> m_repositorio;
    std::string m_arquivo;
    bool m_semRecibo = false;
};

} // namespace zirk
