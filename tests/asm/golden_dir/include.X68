* INCLUDE
	ORG	$1000
	INCLUDE	inc/part.x68
	INCLUDE	"inc/my part.x68"
	INCLUDE	inc/part.x68	; a comment
	INCLUDE	inc/missing.x68
	BAD
	END	$1000
