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
    <name>Mail</name>
    <message>
        <source>it ends before its last part does</source>
        <translation>il se termine avant sa dernière partie</translation>
    </message>
    <message>
        <source>its structure is broken</source>
        <translation>sa structure est cassée</translation>
    </message>
    <message>
        <source>a multipart has no boundary</source>
        <translation>une partie multipart n’a pas de délimiteur</translation>
    </message>
    <message>
        <source>its parts are nested too deeply</source>
        <translation>ses parties sont imbriquées trop profondément</translation>
    </message>
    <message>
        <source>a part has neither headers nor content</source>
        <translation>une partie n’a ni en-têtes ni contenu</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1 ; %2</translation>
    </message>
    <message>
        <source>its text is not %1 as declared, and is shown as sent</source>
        <translation>son texte n’est pas en %1 comme déclaré, et est affiché tel qu’envoyé</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB, the limit for a mail file</source>
        <translation>il dépasse %1 Mio, la limite pour un fichier de courriel</translation>
    </message>
    <message>
        <source>more parts than the limit of %1</source>
        <translation>plus de parties que la limite de %1</translation>
    </message>
    <message>
        <source>more header lines than the limit of %1</source>
        <translation>plus de lignes d’en-tête que la limite de %1</translation>
    </message>
    <message>
        <source>the mail reader module %1 cannot be loaded (%2)</source>
        <translation>le module de lecture des courriels %1 ne peut pas être chargé (%2)</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>il appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>users other than its owner may change it</source>
        <translation>d’autres utilisateurs que son propriétaire peuvent le modifier</translation>
    </message>
    <message>
        <source>it was built for another version of this program</source>
        <translation>il a été compilé pour une autre version de ce programme</translation>
    </message>
    <message>
        <source>the mail reader module cannot be found (%1: %2)</source>
        <translation>le module de lecture des courriels est introuvable (%1 : %2)</translation>
    </message>
    <message>
        <source>the mail has %1</source>
        <translation>le courriel a %1</translation>
    </message>
    <message>
        <source>it cannot be read as a mail message</source>
        <translation>il ne peut pas être lu comme un courriel</translation>
    </message>
    <message>
        <source>%1, and is not read</source>
        <translation>%1, et n’est pas lu</translation>
    </message>
    <message>
        <source>it has %1, and is not read</source>
        <translation>il a %1, et n’est pas lu</translation>
    </message>
    <message>
        <source>no mail message can be read after the first line</source>
        <translation>aucun courriel ne peut être lu après la première ligne</translation>
    </message>
    <message>
        <source>it starts at a &quot;From &quot; line whose date cannot be read</source>
        <translation>il commence à une ligne « From » dont la date est illisible</translation>
    </message>
    <message>
        <source>its Content-Length runs past the &quot;From &quot; line where the next mail is taken to start</source>
        <translation>son Content-Length dépasse la ligne « From » où le courriel suivant est censé commencer</translation>
    </message>
    <message>
        <source>its text has a line like an envelope &quot;From &quot; line with no header after it, kept as text</source>
        <translation>son texte a une ligne semblable à une ligne d’enveloppe « From » sans en-tête après elle, gardée comme texte</translation>
    </message>
    <message>
        <source>its text has a &quot;From &quot; line whose date cannot be read with a header after it, kept as text</source>
        <translation>son texte a une ligne « From » à la date illisible suivie d’un en-tête, gardée comme texte</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>base64 without its padding at the end</source>
        <translation>base64 sans son remplissage à la fin</translation>
    </message>
    <message>
        <source>base64 padding before the end</source>
        <translation>remplissage base64 avant la fin</translation>
    </message>
    <message>
        <source>characters that are not base64</source>
        <translation>des caractères qui ne sont pas du base64</translation>
    </message>
    <message>
        <source>a single base64 character left over</source>
        <translation>un caractère base64 isolé restant</translation>
    </message>
    <message>
        <source>quoted-printable &quot;=&quot; that starts no escape</source>
        <translation>un « = » quoted-printable qui ne commence aucun échappement</translation>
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
    <name>Reading</name>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is empty: no form data</source>
        <translation>vide : aucune donnée de formulaire</translation>
    </message>
    <message>
        <source>it holds binary data, not form data</source>
        <translation>contient des données binaires, pas des données de formulaire</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n octet</numerusform>
            <numerusform>%n octets</numerusform>
        </translation>
    </message>
    <message>
        <source>message %1</source>
        <translation>le message %1</translation>
    </message>
    <message>
        <source>the mail</source>
        <translation>le courriel</translation>
    </message>
    <message>
        <source>a link to a folder, not followed</source>
        <translation>un lien vers un dossier, non suivi</translation>
    </message>
    <message>
        <source>it became shorter while it was read (%1 of %2), as when a mail program compacts it; what it held past that was not read</source>
        <translation>il a raccourci pendant sa lecture (%1 sur %2), comme lorsqu’un logiciel de messagerie le compacte ; ce qu’il contenait au-delà n’a pas été lu</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB, the limit for one mail or form</source>
        <translation>il dépasse %1 Mio, la limite pour un courriel ou un formulaire</translation>
    </message>
    <message>
        <source>it is not a mail message</source>
        <translation>ce n’est pas un courriel</translation>
    </message>
    <message>
        <source>message %1 is larger than %2 MiB, the limit for one mail, and is not read</source>
        <translation>le message %1 dépasse %2 Mio, la limite pour un courriel, et n’est pas lu</translation>
    </message>
    <message>
        <source>%1: where it starts or ends is in doubt: %2</source>
        <translation>%1 : son début ou sa fin est incertain : %2</translation>
    </message>
    <message>
        <source>%1 is damaged: %2</source>
        <translation>%1 est endommagé : %2</translation>
    </message>
    <message>
        <source>%1, form attachment %2</source>
        <translation>%1, pièce jointe de formulaire %2</translation>
    </message>
    <message>
        <source>%1: %2; decoded as far as it goes</source>
        <translation>%1 : %2 ; décodé aussi loin que possible</translation>
    </message>
    <message>
        <source>%1 has no form attachment</source>
        <translation>%1 n’a pas de pièce jointe de formulaire</translation>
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
    <message>
        <source>&amp;Selected rows</source>
        <translation>Lignes &amp;sélectionnées</translation>
    </message>
    <message>
        <source>&amp;Whole table</source>
        <translation>&amp;Tout le tableau</translation>
    </message>
    <message>
        <source>E&amp;ncoding</source>
        <translation>E&amp;ncodage</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Automatique</translation>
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
    <name>Tables</name>
    <message>
        <source>the workbook: %1</source>
        <translation>le classeur : %1</translation>
    </message>
    <message>
        <source>the workbook cannot be made</source>
        <translation>le classeur ne peut pas être créé</translation>
    </message>
    <message>
        <source>a sheet holds at most %1 rows below its header, and the table has more (CSV and JSON Lines take any number)</source>
        <translation>une feuille contient au plus %1 lignes sous son en-tête, et le tableau en a davantage (CSV et JSON Lines en acceptent autant qu’il faut)</translation>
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
    <name>formwren-decode</name>
    <message>
        <source>standard output</source>
        <translation>sortie standard</translation>
    </message>
    <message numerus="yes">
        <source>%n mails</source>
        <translation>
            <numerusform>%n courriel</numerusform>
            <numerusform>%n courriels</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n submissions</source>
        <translation>
            <numerusform>%n soumission</numerusform>
            <numerusform>%n soumissions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n other files passed over</source>
        <translation>
            <numerusform>%1, %n autre fichier ignoré</numerusform>
            <numerusform>%1, %n autres fichiers ignorés</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1; %2: %3% of %4 MiB</source>
        <translation>%1 ; %2 : %3 % de %4 Mio</translation>
    </message>
    <message>
        <source>reading: %1</source>
        <translation>lecture : %1</translation>
    </message>
    <message>
        <source>no form submission was found</source>
        <translation>aucune soumission de formulaire n’a été trouvée</translation>
    </message>
    <message>
        <source>a temporary file</source>
        <translation>un fichier temporaire</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>entrée standard</translation>
    </message>
    <message>
        <source>Try &apos;formwren-decode --help&apos;.</source>
        <translation>Essayez « formwren-decode --help ».</translation>
    </message>
    <message>
        <source>read error</source>
        <translation>erreur de lecture</translation>
    </message>
    <message>
        <source>%1: no form attachment was found</source>
        <translation>%1 : aucune pièce jointe de formulaire n’a été trouvée</translation>
    </message>
    <message>
        <source>--csv, --csv-raw and --json cannot be combined</source>
        <translation>--csv, --csv-raw et --json ne peuvent pas être combinés</translation>
    </message>
    <message>
        <source>--xlsx needs the workbook&apos;s file name</source>
        <translation>--xlsx demande le nom de fichier du classeur</translation>
    </message>
    <message>
        <source>--encoding needs the name of an encoding it reads, such as windows-1251</source>
        <translation>--encoding demande le nom d’un encodage qu’il sait lire, comme windows-1251</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue « %1 »</translation>
    </message>
    <message>
        <source>--xlsx cannot be combined with --csv, --csv-raw or --json</source>
        <translation>--xlsx ne peut pas être combiné avec --csv, --csv-raw ou --json</translation>
    </message>
    <message numerus="yes">
        <source>%1 from %n mails; %2 without a form, %3 refused</source>
        <translation>
            <numerusform>%1 issues de %n courriel ; %2 sans formulaire, %3 refusés</numerusform>
            <numerusform>%1 issues de %n courriels ; %2 sans formulaire, %3 refusés</numerusform>
        </translation>
    </message>
    <message>
        <source>Usage: formwren-decode [--to-utf8] [--encoding NAME] [FILE...]
  or:  formwren-decode --csv|--csv-raw|--json FILE...
  or:  formwren-decode --xlsx WORKBOOK FILE...
Decode mailed web-form data (such as Postdata.att) to readable text,
one field per line, and write it to standard output.

With no FILE, or when FILE is -, read standard input.

  Line breaks of the input become CR LF, as the viewer loads a file; then
  &quot;&amp;&quot; becomes a line break (CR LF), &quot;+&quot; a blank, and &quot;%&quot; with two
  hexadecimal digits the byte they name; everything else is copied.
  A FILE that is a mail or an mbox gives its form attachments decoded.

With --csv, --json or --xlsx, turn every submission in the FILEs (form
attachments, mails, mbox files, maildirs and folders at any depth) into
one table with the columns file, message, date, from, subject,
attachment, encoding, date_origin, then field:NAME for each form field
(field[2]:NAME for a second field of the same name, and so on), written
in UTF-8. Each submission is read in its own encoding, decided as with
--to-utf8 (the mail part&apos;s charset after the _charset_ field), unless
--encoding names one for all. Each FILE&apos;s counts (mails,
submissions, mails without a form, what was refused) go to standard
error, and so does the progress of a long reading on a terminal.

A CSV cell that starts with =, +, -, @, a tab or a CR gets a leading &apos;
so that a spreadsheet shows it as text instead of running it as a formula
(anyone can type a formula into a public web form).

  --csv          write the submissions as one CSV table, formulas defused
  --csv-raw      the same, every cell exactly as submitted
  --json         write the submissions as JSON Lines, one object per
                 submission with its fields as [name, value] pairs
  --xlsx WORKBOOK  write the submissions as an Excel workbook, fields as
                 text cells (never formulas), date as a date;
                 WORKBOOK is replaced whole or not at all
  --to-utf8      convert the decoded text to UTF-8, from the encoding the
                 viewer decides: the form&apos;s _charset_ field, the mail
                 part&apos;s charset, UTF-8, or a guess weighed with the
                 locale&apos;s code page
  --encoding NAME  convert from the encoding NAME (windows-1251, koi8-r,
                 shift_jis, gbk, ...); implies --to-utf8; with a table,
                 read every submission in it
  -h, --help     show this help and exit
  -V, --version  show the version and exit

A mail or form over 256 MiB, or a mail with more than 100,000 header
lines or 25,000 parts, is refused; an mbox, maildir or folder may be of
any size.

Exit status: 0 when every input was decoded, 1 when an input could not
be read, such as a directory, or was refused (the others are still
decoded), or a table found no submission at all, 2 for a usage error,
3 when every input was read but a form
attachment&apos;s base64 or quoted-printable was damaged and was decoded as
far as it goes (a warning names the file, the mail and the attachment).
</source>
        <translation>Usage : formwren-decode [--to-utf8] [--encoding NOM] [FICHIER...]
   ou : formwren-decode --csv|--csv-raw|--json FICHIER...
   ou : formwren-decode --xlsx CLASSEUR FICHIER...
Décode les données de formulaire web envoyées par courriel (comme
Postdata.att) en texte lisible, un champ par ligne, et l’écrit sur la sortie
standard.

Sans FICHIER, ou quand FICHIER est -, lit l’entrée standard.

  Les sauts de ligne de l’entrée deviennent CR LF, comme le visualiseur
  charge un fichier ; puis &quot;&amp;&quot; devient un saut de ligne (CR LF), &quot;+&quot; une
  espace, et &quot;%&quot; suivi de deux chiffres hexadécimaux l’octet qu’ils
  désignent ; tout le reste est copié.
  Un FICHIER qui est un courriel ou un mbox donne ses pièces jointes de
  formulaire décodées.

Avec --csv, --json ou --xlsx, fait de chaque soumission des FICHIERs (pièces
jointes de formulaire, courriels, fichiers mbox, maildirs et dossiers à toute
profondeur) un tableau avec les colonnes file, message, date, from, subject,
attachment, encoding, date_origin, puis field:NOM pour chaque champ du
formulaire (field[2]:NOM pour un deuxième champ du même nom, et ainsi de
suite), écrit en UTF-8. Chaque soumission est lue dans son propre encodage,
choisi comme avec --to-utf8 (après le champ _charset_, le jeu de caractères
de la partie du courriel), sauf si --encoding en nomme un pour toutes. Les
comptes de chaque FICHIER (courriels, soumissions, courriels sans formulaire,
ce qui a été refusé) vont sur la sortie d’erreur, de même que la progression
d’une longue lecture sur un terminal.

Une cellule CSV qui commence par =, +, -, @, une tabulation ou un CR reçoit
un &apos; en tête, pour qu’un tableur l’affiche comme du texte au lieu de
l’exécuter comme une formule (n’importe qui peut taper une formule dans un
formulaire web public).

  --csv          écrit les soumissions en un tableau CSV, formules
                 désamorcées
  --csv-raw      de même, chaque cellule exactement telle que soumise
  --json         écrit les soumissions en JSON Lines, un objet par
                 soumission avec ses champs en paires [nom, valeur]
  --xlsx CLASSEUR  écrit les soumissions dans un classeur Excel, les champs
                 en cellules de texte (jamais en formules), la date en date ;
                 CLASSEUR est remplacé en entier ou pas du tout
  --to-utf8      convertit le texte décodé en UTF-8, depuis l’encodage que
                 le visualiseur choisit : le champ _charset_ du formulaire,
                 le jeu de caractères de la partie du courriel, UTF-8, ou
                 une estimation pondérée par la page de code de la locale
  --encoding NOM  convertit depuis l’encodage NOM (windows-1251, koi8-r,
                 shift_jis, gbk, ...) ; implique --to-utf8 ; avec un
                 tableau, lit chaque soumission dans cet encodage
  -h, --help     affiche cette aide et quitte
  -V, --version  affiche la version et quitte

Un courriel ou un formulaire de plus de 256 Mio, ou un courriel de plus de
100 000 lignes d’en-tête ou de 25 000 parties, est refusé ; un mbox, un
maildir ou un dossier peut être de toute taille.

Code de sortie : 0 quand chaque entrée a été décodée, 1 quand une entrée n’a
pas pu être lue, comme un répertoire, ou a été refusée (les autres sont tout
de même décodées), ou qu’un tableau n’a trouvé aucune soumission, 2 pour une
erreur d’utilisation, 3 quand chaque entrée a été lue mais que le base64 ou
le quoted-printable d’une pièce jointe de formulaire était endommagé et a été
décodé aussi loin que possible (un avertissement nomme le fichier, le
courriel et la pièce jointe).
</translation>
    </message>
    <message>
        <source>--encoding: unknown encoding &apos;%1&apos;; known: %2</source>
        <translation>--encoding : encodage inconnu « %1 » ; connus : %2</translation>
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
