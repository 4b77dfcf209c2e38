MILLER RESIDENCE              
04-18-2026
09:42:17
 1 
 4 
 3 
 1200 
 95 
 4 
 6 
K
WELL PUMP                     
 1 
 1 
 1.5 
L
FURNACE BLOWER                
 1 
 1 
 .5 
M
REFRIGERATOR                  
 1 
 1 
 .33 
J
CENTRAL AIR CONDITIONER       
 2 
 1 
 3 
M
SUMP PUMP                     
 3 
 1 
 .5 
L
GARAGE DOOR OPENER            
 3 
 1 
 .75 
