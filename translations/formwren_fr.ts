<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AtomicFile</name>
    <message>
        <source>not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Write error</source>
        <translation>Erreur d’écriture</translation>
    </message>
</context>
<context>
    <name>ByteTextEdit</name>
    <message>
        <source>Cannot open file %1 (%2)</source>
        <translation>Impossible d’ouvrir le fichier %1 (%2)</translation>
    </message>
    <message>
        <source>Cannot create file %1 (the text has characters that %2 cannot hold)</source>
        <translation>Impossible de créer le fichier %1 (le texte contient des caractères que %2 ne peut pas représenter)</translation>
    </message>
    <message>
        <source>Cannot create file %1 (%2)</source>
        <translation>Impossible de créer le fichier %1 (%2)</translation>
    </message>
</context>
<context>
    <name>CommandGuard</name>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>The option --table needs at least one mailbox, maildir, folder or file: formwren --table PATH...</source>
        <translation>L’option --table demande au moins une boîte aux lettres, un maildir, un dossier ou un fichier : formwren --table CHEMIN...</translation>
    </message>
    <message>
        <source>The option --table was given an empty path</source>
        <translation>L’option --table a reçu un chemin vide</translation>
    </message>
</context>
<context>
    <name>FindDialog</name>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Fi&amp;nd:</source>
        <translation>&amp;Rechercher :</translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation>Texte à rechercher</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>Respecter la &amp;casse</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Find status</source>
        <translation>État de la recherche</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>Rechercher le suivant</translation>
    </message>
    <message>
        <source>Find previous</source>
        <translation>Rechercher le précédent</translation>
    </message>
    <message>
        <source>Continued from the top</source>
        <translation>Recherche reprise au début</translation>
    </message>
    <message>
        <source>Continued from the bottom</source>
        <translation>Recherche reprise à la fin</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Introuvable</translation>
    </message>
    <message>
        <source>“%1” found again from the top</source>
        <translation>« %1 » retrouvé en reprenant au début</translation>
    </message>
    <message>
        <source>“%1” found again from the bottom</source>
        <translation>« %1 » retrouvé en reprenant à la fin</translation>
    </message>
    <message>
        <source>“%1” not found</source>
        <translation>« %1 » introuvable</translation>
    </message>
</context>
<context>
    <name>FirstRunAssociation</name>
    <message>
        <source>the association of %1 could not be checked: %2</source>
        <translation>l’association de %1 n’a pas pu être vérifiée : %2</translation>
    </message>
</context>
<context>
    <name>MailOpening</name>
    <message>
        <source>Cannot open file %1 (%2)</source>
        <translation>Impossible d’ouvrir le fichier %1 (%2)</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>there is not enough memory to read it</source>
        <translation>la mémoire est insuffisante pour le lire</translation>
    </message>
    <message>
        <source>Reading the mail %1...</source>
        <translation>Lecture du courriel %1...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cannot read the mail %1 (%2)</source>
        <translation>Impossible de lire le courriel %1 (%2)</translation>
    </message>
    <message>
        <source>message %1: %2</source>
        <translation>message %1 : %2</translation>
    </message>
    <message>
        <source>message %1, </source>
        <translation>message %1, </translation>
    </message>
    <message>
        <source>%1form attachment %2%3: %4</source>
        <translation>%1pièce jointe de formulaire %2%3 : %4</translation>
    </message>
    <message>
        <source>The mail %1 has no form attachment</source>
        <translation>Le courriel %1 n’a pas de pièce jointe de formulaire</translation>
    </message>
    <message>
        <source>The mail %1 is damaged in %2. It is shown as far as it could be decoded.</source>
        <translation>Le courriel %1 est endommagé dans %2. Il est affiché dans la mesure où il a pu être décodé.</translation>
    </message>
</context>
<context>
    <name>PageSelector</name>
    <message>
        <source>Page number</source>
        <translation>Numéro de page</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>The printed pages could not be prepared</source>
        <translation>Les pages à imprimer n’ont pas pu être préparées</translation>
    </message>
    <message>
        <source>Page %1 could not be started</source>
        <translation>La page %1 n’a pas pu être commencée</translation>
    </message>
    <message>
        <source>Cannot write the PDF file %1 (%2)</source>
        <translation>Impossible d’écrire le fichier PDF %1 (%2)</translation>
    </message>
</context>
<context>
    <name>PrintQueue</name>
    <message>
        <source>%1 is incomplete</source>
        <translation>%1 est incomplète</translation>
    </message>
    <message>
        <source>Printing needs the CUPS library, which cannot be used: %1</source>
        <translation>L’impression nécessite la bibliothèque CUPS, qui ne peut pas être utilisée : %1</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; refused the print job: %2</source>
        <translation>L’imprimante « %1 » a refusé la tâche d’impression : %2</translation>
    </message>
    <message>
        <source>The print job for &quot;%1&quot; %2: %3</source>
        <translation>La tâche d’impression pour « %1 » %2 : %3</translation>
    </message>
    <message>
        <source>could not be started</source>
        <translation>n’a pas pu être démarrée</translation>
    </message>
    <message>
        <source>could not be sent</source>
        <translation>n’a pas pu être envoyée</translation>
    </message>
    <message>
        <source>was not accepted</source>
        <translation>n’a pas été acceptée</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; stopped the print job</source>
        <translation>L’imprimante « %1 » a arrêté la tâche d’impression</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not available</source>
        <translation>L’imprimante « %1 » n’est pas disponible</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not accepting jobs</source>
        <translation>L’imprimante « %1 » n’accepte pas de tâches</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; cannot use this paper</source>
        <translation>L’imprimante « %1 » ne peut pas utiliser ce papier</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; failed on page %2</source>
        <translation>L’imprimante « %1 » a échoué à la page %2</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not take the print job</source>
        <translation>L’imprimante « %1 » n’a pas pris la tâche d’impression</translation>
    </message>
</context>
<context>
    <name>RegistryHive</name>
    <message>
        <source>owned by another user (user id %1)</source>
        <translation>appartient à un autre utilisateur (identifiant %1)</translation>
    </message>
    <message>
        <source>other users may write to it</source>
        <translation>d’autres utilisateurs peuvent y écrire</translation>
    </message>
    <message>
        <source>the members of its group may write to it</source>
        <translation>les membres de son groupe peuvent y écrire</translation>
    </message>
    <message>
        <source>a value comes before the first key</source>
        <translation>une valeur précède la première clé</translation>
    </message>
    <message>
        <source>The registry file %1 is damaged at line %2: %3</source>
        <translation>Le fichier de registre %1 est endommagé à la ligne %2 : %3</translation>
    </message>
    <message>
        <source>the text is not UTF-8</source>
        <translation>le texte n’est pas en UTF-8</translation>
    </message>
    <message>
        <source>the file does not begin with REGEDIT4</source>
        <translation>le fichier ne commence pas par REGEDIT4</translation>
    </message>
    <message>
        <source>a key line does not end with ]</source>
        <translation>une ligne de clé ne se termine pas par ]</translation>
    </message>
    <message>
        <source>the key %1 is not in %2</source>
        <translation>la clé %1 n’est pas dans %2</translation>
    </message>
    <message>
        <source>the key %1 has an empty name</source>
        <translation>la clé %1 a un nom vide</translation>
    </message>
    <message>
        <source>a backslash in quotes must be followed by \ or &quot;</source>
        <translation>une barre oblique inverse entre guillemets doit être suivie de \ ou &quot;</translation>
    </message>
    <message>
        <source>a quoted text is not closed</source>
        <translation>un texte entre guillemets n’est pas fermé</translation>
    </message>
    <message>
        <source>unexpected text after the value</source>
        <translation>texte inattendu après la valeur</translation>
    </message>
    <message>
        <source>a value name must be quoted, or @</source>
        <translation>un nom de valeur doit être entre guillemets, ou @</translation>
    </message>
    <message>
        <source>= is missing after the value name</source>
        <translation>= manque après le nom de la valeur</translation>
    </message>
    <message>
        <source>dword: must be followed by up to 8 hexadecimal digits</source>
        <translation>dword: doit être suivi de 8 chiffres hexadécimaux au plus</translation>
    </message>
    <message>
        <source>unknown kind of value data</source>
        <translation>type de données de valeur inconnu</translation>
    </message>
    <message>
        <source>hex( must be followed by a hexadecimal kind and ):</source>
        <translation>hex( doit être suivi d’un type hexadécimal et de ):</translation>
    </message>
    <message>
        <source>the value continues past the end of the file</source>
        <translation>la valeur se poursuit au-delà de la fin du fichier</translation>
    </message>
    <message>
        <source>a hex list must hold bytes of two hexadecimal digits</source>
        <translation>une liste hex doit contenir des octets de deux chiffres hexadécimaux</translation>
    </message>
</context>
<context>
    <name>RegistryStore</name>
    <message>
        <source>Cannot read the registry file %1: %2</source>
        <translation>Impossible de lire le fichier de registre %1 : %2</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Impossible de définir les données de « %1 »</translation>
    </message>
    <message>
        <source>%1: cannot create the folder</source>
        <translation>%1 : impossible de créer le dossier</translation>
    </message>
    <message>
        <source>: opened for reading only</source>
        <translation> : ouvert en lecture seule</translation>
    </message>
</context>
<context>
    <name>SaveEncoding</name>
    <message>
        <source>The text has characters that %1 cannot hold, such as “%2”.

Save the whole text as UTF-8?</source>
        <translation>Le texte contient des caractères que %1 ne peut pas représenter, comme « %2 ».

Enregistrer tout le texte en UTF-8 ?</translation>
    </message>
</context>
<context>
    <name>ShellNotify</name>
    <message>
        <source>Cannot create file %1 (%2)</source>
        <translation>Impossible de créer le fichier %1 (%2)</translation>
    </message>
    <message>
        <source>The registry file %1 is not used for file types (%2)</source>
        <translation>Le fichier de registre %1 n’est pas utilisé pour les types de fichiers (%2)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>le dossier %1 ne peut pas être créé</translation>
    </message>
    <message>
        <source>the link cannot be made</source>
        <translation>le lien ne peut pas être créé</translation>
    </message>
    <message>
        <source>the line of %1 cannot be changed</source>
        <translation>la ligne de %1 ne peut pas être modifiée</translation>
    </message>
    <message>
        <source>%1 did not take it: %2</source>
        <translation>%1 ne l’a pas pris en compte : %2</translation>
    </message>
    <message>
        <source>The desktop did not take the association of %1 (%2)</source>
        <translation>Le bureau n’a pas pris en compte l’association de %1 (%2)</translation>
    </message>
    <message>
        <source>%1 does not tell file types by their names here (it sees %2 as %3)</source>
        <translation>%1 ne reconnaît pas ici les types de fichiers à leur nom (il voit %2 comme %3)</translation>
    </message>
    <message>
        <source>xdg-open, on a desktop it handles generically, cannot start %1</source>
        <translation>xdg-open, sur un bureau qu’il traite de façon générique, ne peut pas lancer %1</translation>
    </message>
</context>
<context>
    <name>ShownLimits</name>
    <message>
        <source>; formwren-decode decodes files of any size</source>
        <translation> ; formwren-decode décode les fichiers de toute taille</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB, the limit for a file shown in the window</source>
        <translation>il dépasse %1 Mio, la limite pour un fichier affiché dans la fenêtre</translation>
    </message>
    <message>
        <source>its decoded text</source>
        <translation>son texte décodé</translation>
    </message>
    <message>
        <source>it</source>
        <translation>il</translation>
    </message>
    <message>
        <source>%1 has more than %2 lines, the limit for a text shown in the window</source>
        <translation>%1 a plus de %2 lignes, la limite pour un texte affiché dans la fenêtre</translation>
    </message>
</context>
<context>
    <name>SubmissionsModel</name>
    <message>
        <source>… (%1 characters)</source>
        <translation>… (%1 caractères)</translation>
    </message>
</context>
<context>
    <name>SubmissionsWindow</name>
    <message>
        <source>Submissions</source>
        <translation>Soumissions</translation>
    </message>
    <message>
        <source>CSV table (*.csv)|*.csv|JSON Lines (*.jsonl)|*.jsonl|Excel workbook (*.xlsx)|*.xlsx</source>
        <translation>Tableau CSV (*.csv)|*.csv|JSON Lines (*.jsonl)|*.jsonl|Classeur Excel (*.xlsx)|*.xlsx</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filtre :</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Text in any cell</source>
        <translation>Texte dans une cellule</translation>
    </message>
    <message>
        <source>One row per form submission</source>
        <translation>Une ligne par soumission de formulaire</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exporter…</translation>
    </message>
    <message>
        <source>Submissions – %1</source>
        <translation>Soumissions – %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n submissions</source>
        <translation>
            <numerusform>%1 sur %n soumission</numerusform>
            <numerusform>%1 sur %n soumissions</numerusform>
        </translation>
    </message>
    <message>
        <source>, reading…</source>
        <translation>, lecture en cours…</translation>
    </message>
    <message>
        <source>Reading was cancelled; the table holds what was read until then.</source>
        <translation>La lecture a été annulée ; le tableau contient ce qui avait été lu jusque-là.</translation>
    </message>
    <message>
        <source>Cannot create file %1 (%2)</source>
        <translation>Impossible de créer le fichier %1 (%2)</translation>
    </message>
    <message>
        <source>; %1 mails, %2 without a form, %3 refused</source>
        <translation>; %1 courriels, %2 sans formulaire, %3 refusés</translation>
    </message>
    <message>
        <source>, %1 with warnings</source>
        <translation>, %1 avec avertissements</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… et %1 de plus</translation>
    </message>
    <message>
        <source>Clear filter</source>
        <translation>Effacer le filtre</translation>
    </message>
    <message>
        <source>Table status</source>
        <translation>État du tableau</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Exporté vers %1</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>open Postdata.att</source>
        <translation>ouvrir Postdata.att</translation>
    </message>
    <message>
        <source>open .txt</source>
        <translation>ouvrir .txt</translation>
    </message>
    <message>
        <source>&amp;save as .txt</source>
        <translation>&amp;enregistrer en .txt</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>effacer</translation>
    </message>
    <message>
        <source>print</source>
        <translation>imprimer</translation>
    </message>
    <message>
        <source>Form data</source>
        <translation>Données du formulaire</translation>
    </message>
    <message>
        <source>The decoded fields of the form, one per line</source>
        <translation>Les champs décodés du formulaire, un par ligne</translation>
    </message>
    <message>
        <source>Formwren logo</source>
        <translation>Logo de Formwren</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Formwren developers</source>
        <translation>Copyright © 2026 Les développeurs de Formwren</translation>
    </message>
    <message>
        <source>Waiting files</source>
        <translation>Fichiers en attente</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Post&amp;data</source>
        <translation>Post&amp;data</translation>
    </message>
    <message>
        <source>.tx&amp;t</source>
        <translation>.tx&amp;t</translation>
    </message>
    <message>
        <source>Mail&amp;box or folder…</source>
        <translation>&amp;Boîte aux lettres ou dossier…</translation>
    </message>
    <message>
        <source>&amp;Save as .txt</source>
        <translation>&amp;Enregistrer en .txt</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Configuration</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Infos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Form files (Postdata.att)|Postdata.att|ATT files (*.att)|*.att|all files (*.*)|*.*|mail messages (*.eml)|*.eml</source>
        <translation>Fichiers de formulaire (Postdata.att)|Postdata.att|Fichiers ATT (*.att)|*.att|tous les fichiers (*.*)|*.*|messages électroniques (*.eml)|*.eml</translation>
    </message>
    <message>
        <source>message (*.txt)|*.txt|all files (*.*)|*.*</source>
        <translation>message (*.txt)|*.txt|tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>mailboxes, mails and forms (*)|*|mail messages (*.eml)|*.eml|ATT files (*.att)|*.att</source>
        <translation>boîtes aux lettres, courriels et formulaires (*)|*|messages électroniques (*.eml)|*.eml|fichiers ATT (*.att)|*.att</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Vertical scroll bar</source>
        <translation>Barre de défilement verticale</translation>
    </message>
    <message>
        <source>Horizontal scroll bar</source>
        <translation>Barre de défilement horizontale</translation>
    </message>
    <message>
        <source>Editor menu</source>
        <translation>Menu de l’éditeur</translation>
    </message>
    <message>
        <source>Cannot show the chosen submission (%1)</source>
        <translation>Impossible d’afficher la soumission choisie (%1)</translation>
    </message>
    <message>
        <source>the chosen submission</source>
        <translation>la soumission choisie</translation>
    </message>
    <message>
        <source>Cannot decode the text in the window (%1)</source>
        <translation>Impossible de décoder le texte de la fenêtre (%1)</translation>
    </message>
    <message>
        <source>Loading the text...</source>
        <translation>Chargement du texte...</translation>
    </message>
    <message>
        <source>Saving the text…</source>
        <translation>Enregistrement du texte…</translation>
    </message>
    <message>
        <source>are you sure?</source>
        <translation>êtes-vous sûr ?</translation>
    </message>
    <message>
        <source>Laying out the pages…</source>
        <translation>Mise en page…</translation>
    </message>
    <message>
        <source>Waiting to open: %1</source>
        <translation>En attente d’ouverture : %1</translation>
    </message>
    <message>
        <source>The text has been changed. Replace it with %1?</source>
        <translation>Le texte a été modifié. Le remplacer par %1 ?</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>The file %1 is empty</source>
        <translation>Le fichier %1 est vide</translation>
    </message>
    <message>
        <source>E&amp;ncoding</source>
        <translation>E&amp;ncodage</translation>
    </message>
    <message>
        <source>&amp;Auto</source>
        <translation>&amp;Automatique</translation>
    </message>
    <message>
        <source>The text has characters that %1 cannot hold, such as “%2”. Save it before showing it in another encoding</source>
        <translation>Le texte contient des caractères que %1 ne peut pas représenter, comme « %2 ». Enregistrez-le avant de l’afficher dans un autre encodage</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Enregistré dans %1</translation>
    </message>
    <message>
        <source>%1 is a folder. Open the mails and forms in it as a table?</source>
        <translation>%1 est un dossier. Ouvrir les courriels et formulaires qu’il contient sous forme de tableau ?</translation>
    </message>
    <message>
        <source>Open as &amp;Table</source>
        <translation>Ouvrir en &amp;tableau</translation>
    </message>
    <message>
        <source>This start runs alone: %1 cannot be used (%2)</source>
        <translation>Ce lancement s’exécute seul : %1 est inutilisable (%2)</translation>
    </message>
    <message>
        <source>The settings file %1 is not used (%2)</source>
        <translation>Le fichier de réglages %1 n’est pas utilisé (%2)</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Print preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>Page preview</source>
        <translation>Aperçu de la page</translation>
    </message>
    <message>
        <source>Vertical scroll bar</source>
        <translation>Barre de défilement verticale</translation>
    </message>
    <message>
        <source>Horizontal scroll bar</source>
        <translation>Barre de défilement horizontale</translation>
    </message>
    <message>
        <source>ZOOM</source>
        <translation>ZOOM</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>printer setup</source>
        <translation>configuration de l’imprimante</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Page :</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Page status</source>
        <translation>État de la page</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Printer setup</source>
        <translation>Configuration de l’imprimante</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No printer is available. To print into a PDF file, choose &quot;printer setup&quot; and pick &quot;Print to File (PDF)&quot; there</source>
        <translation>Aucune imprimante n’est disponible. Pour imprimer dans un fichier PDF, choisissez « configuration de l’imprimante » puis « Imprimer dans un fichier (PDF) »</translation>
    </message>
    <message>
        <source>Printing the pages…</source>
        <translation>Impression des pages…</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vide</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Printed to %1</source>
        <translation>Imprimé dans %1</translation>
    </message>
    <message>
        <source>Sent to the printer %1</source>
        <translation>Envoyé à l’imprimante %1</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>About Formwren</source>
        <translation>À propos de Formwren</translation>
    </message>
    <message>
        <source>Formwren icon</source>
        <translation>Icône de Formwren</translation>
    </message>
    <message>
        <source>Product Name:</source>
        <translation>Nom du produit :</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version :</translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation>Copyright :</translation>
    </message>
    <message>
        <source>© 2026 The Formwren developers</source>
        <translation>© 2026 Les développeurs de Formwren</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Commentaires :</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>This is an .att files viewer; it&apos;s so easy 
to use that doesn&apos;t need a real help
If you need more information please 
connect to
https://formwren.example.org/
https://formwren.example.org/guide/
or
https://mirror.formwren.example.net/

or send an email to:
support@formwren.example.org

Thank You</source>
        <translation>Un visionneur de fichiers .att si 
simple qu’il se passe d’aide
Pour en savoir plus, 
consultez
https://formwren.example.org/
https://formwren.example.org/guide/
ou
https://mirror.formwren.example.net/

ou écrivez à :
support@formwren.example.org

Merci</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Formwren Setup</source>
        <translation>Configuration de Formwren</translation>
    </message>
    <message>
        <source>Associate</source>
        <translation>Associer</translation>
    </message>
    <message>
        <source>Unassociate</source>
        <translation>Dissocier</translation>
    </message>
    <message>
        <source>.ATT file type</source>
        <translation>Type de fichier .ATT</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Terminé !</translation>
    </message>
</context>
<context>
    <name>TIniFile</name>
    <message>
        <source>invalid section name</source>
        <translation>nom de section non valide</translation>
    </message>
    <message>
        <source>invalid key name</source>
        <translation>nom de clé non valide</translation>
    </message>
    <message>
        <source>the value holds a line break</source>
        <translation>la valeur contient un saut de ligne</translation>
    </message>
    <message>
        <source>Unable to write to %1 (%2)</source>
        <translation>Impossible d’écrire dans %1 (%2)</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB, far more than a settings file holds</source>
        <translation>il dépasse %1 Mio, bien plus que ce que contient un fichier de réglages</translation>
    </message>
</context>
<context>
    <name>TMILAssociate</name>
    <message>
        <source>Failed to delete key &apos;%1&apos;</source>
        <translation>Impossible de supprimer la clé « %1 »</translation>
    </message>
</context>
<context>
    <name>TMRegistry</name>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Impossible d’obtenir les données de « %1 »</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Type de données non valide pour « %1 »</translation>
    </message>
</context>
<context>
    <name>TPrintPreview</name>
    <message>
        <source>Not enough memory to create a new page</source>
        <translation>Mémoire insuffisante pour créer une nouvelle page</translation>
    </message>
    <message>
        <source>None of the pages chosen in printer setup is among the %1 pages of the preview</source>
        <translation>Aucune des pages choisies dans la configuration de l’imprimante ne fait partie des %1 pages de l’aperçu</translation>
    </message>
</context>
<context>
    <name>WindowConventions</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
</context>
<context>
    <name>WorkProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>textcodec</name>
    <message>
        <source>Unicode</source>
        <translation>Unicode</translation>
    </message>
    <message>
        <source>Western European</source>
        <translation>Europe occidentale</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>Europe centrale</translation>
    </message>
    <message>
        <source>South European</source>
        <translation>Europe du Sud</translation>
    </message>
    <message>
        <source>Nordic</source>
        <translation>Nordique</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>Balte</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Cyrillique</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grec</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turc</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hébreu</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabe</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamien</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thaï</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonais</translation>
    </message>
    <message>
        <source>Chinese Simplified</source>
        <translation>Chinois simplifié</translation>
    </message>
    <message>
        <source>Chinese Traditional</source>
        <translation>Chinois traditionnel</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coréen</translation>
    </message>
</context>
</TS>
